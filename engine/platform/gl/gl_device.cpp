/*
 * Creates the OpenGL context with its lasting objects, and turns targets, viewport and render
 * states into framebuffer bindings, clears and presents. Changing a target or the viewport marks
 * results stale; BindFramebuffer and MakeFixedState work them out when a clear or draw needs them.
 * BindFramebuffer goes first, because it sets the m_flipped and m_targetHeight that MakeFixedState
 * reads. Depth clears wait in m_depthClear until a draw or a change of target writes them. Code
 * that changes GL state behind the caches must invalidate them afterwards, or later calls skip
 * states they believe are set.
 */
#include "platform/gl/gl_device.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <string_view>

#include "platform/gl/gl_back_buffer.h"
#include "platform/gl/gl_objects.h"
#include "platform/gl/gl_programs.h"
#include "platform/gl/gl_shader_gen.h"
#include "platform/gl/gl_state_cache.h"
#include "platform/gl/gl_thread.h"
#include "platform/platform_log.h"
#include "platform/vertex_format.h"

namespace platform::gl {
namespace {

// Counts from 1, so no device gets the id 0. The id is passed along whenever a resource's GL
// object is looked up or made.
std::atomic<uint64_t> g_nextDeviceId{1};

// Keeps the loaded GL driver modules in memory until exit. Unloading them when the last context
// goes makes the leak checker's reports about their own allocations nameless, and so impossible
// to tell apart from ours.
void PinGlDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string_view::npos) {
                // RTLD_NOLOAD yields a handle only for a module that is already loaded, and
                // RTLD_NODELETE marks it to stay. The dlclose then gives back the extra reference
                // without undoing that mark.
                void* handle = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
                if (handle) dlclose(handle);
            }
            // Zero continues the walk; another value would end it at the first module.
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(const PresentParams& params) {
    auto* window = static_cast<SDL_Window*>(params.window);
    if (window == nullptr) {
        Log(LogLevel::Error, "OpenGL device needs a window");
        return nullptr;
    }
    // SDL reads these attributes while it creates a context, so they have to be set before that
    // call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Log(LogLevel::Error, "OpenGL 3.3 core context failed: %s", SDL_GetError());
        return nullptr;
    }
    // The version can be asked only of a current context, hence the order of the two tests. epoxy
    // reports 3.3 as 33.
    if (SDL_GL_MakeCurrent(window, context) != 0 || epoxy_gl_version() < 33) {
        Log(LogLevel::Error, "OpenGL 3.3 core is not available: %s", SDL_GetError());
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    SetGlThread();
    PinGlDrivers();
    SDL_GL_SetSwapInterval(params.vsync ? 1 : 0);
    return std::unique_ptr<GlRenderDevice>(new GlRenderDevice(params, window, context));
}

GlRenderDevice::GlRenderDevice(const PresentParams& params, SDL_Window* window, void* context)
    : RenderDeviceBase(params),
      m_window(window),
      m_context(context),
      m_id(g_nextDeviceId++),
      m_queue(std::make_shared<DeleteQueue>()),
      m_programs(std::make_unique<ProgramCache>()),
      m_cache(std::make_unique<GlStateCache>()),
      m_back(std::make_unique<GlBackBuffer>()) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    m_caps = DeviceCaps{maxSize, maxSize};
    // Objects come before the window: AdoptWindow marks the framebuffer and fixed states stale, so
    // the first clear or draw sets them up in full.
    InitObjects();
    AdoptWindow();
}

GlRenderDevice::~GlRenderDevice() {
    CheckGlThread("~GlRenderDevice");
    // Everything that owns GL objects goes while the context still exists. The depth surface and
    // the programs are released ahead of the drain, so that names they put into the queue are
    // deleted by it too.
    m_targetDepth.reset();
    m_programs.reset();
    m_back.reset();
    DrainDeletions();
    glDeleteVertexArrays(1, &m_vao);
    glDeleteTextures(1, &m_white);
    glDeleteSamplers(kMaxStages, m_samplers.data());
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
}

void GlRenderDevice::InitObjects() {
    // A core context draws only with a vertex array bound. This one stands in until a stream
    // brings its own, and m_boundArray stays 0 so that the first stream is sure to bind.
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    RestoreContextStates();
    const uint32_t white = 0xffffffffu;
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    // With level 0 declared the last, the texture is complete even for a filter that reads
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
    glGenSamplers(kMaxStages, m_samplers.data());
    // A sampler bound to a unit overrides the filter and wrap settings of whichever texture is
    // there, so the samplers stay bound and only their parameters change.
    for (int stage = 0; stage < kMaxStages; ++stage) glBindSampler(stage, m_samplers[stage]);
    // Zero stands for unknown. The white texture is in fact bound to unit 0 now, and the first use
    // of that unit simply binds again.
    m_boundTextures.fill(0);
    m_activeUnit = 0;
    glActiveTexture(GL_TEXTURE0);
}

// The back buffer keeps the requested size whatever the window's: the window's owner has sized
// it for this mode, and what differs is scaled at present time.
void GlRenderDevice::AdoptWindow() {
    m_back->Adopt(m_window, m_params);
    // Adopt may have replaced the framebuffer and left the window's one bound, so the binding is
    // made anew at the next use.
    m_framebufferDirty = true;
    InvalidateFixedState();
}

WindowArea GlRenderDevice::PresentArea() {
    return m_back->AreaInWindow(m_window);
}

RenderResult GlRenderDevice::ResetBackend(const PresentParams& params) {
    CheckGlThread("Reset");
    if (params.window != nullptr && params.window != m_window) {
        Log(LogLevel::Warning, "reset keeps the device's window");
    }
    // AdoptWindow takes its sizes from m_params, not from the argument. The window is put back
    // because the context was made for this one.
    m_params.window = m_window;
    SDL_GL_SetSwapInterval(params.vsync ? 1 : 0);
    // Dropped so that the next texture target gets a depth buffer measured against the new mode.
    // The drain follows, to delete its storage before new buffers are allocated.
    m_targetDepth.reset();
    DrainDeletions();
    ForgetBindings();
    AdoptWindow();
    // Each program remembers the version it last uploaded. Raising all of them makes every program
    // send its uniforms again at its next use.
    ++m_wvpVersion;
    ++m_worldVersion;
    ++m_textureMatrixVersion;
    ++m_tfactorVersion;
    ++m_clipVersion;
    return RenderResult::Ok;
}

RenderResult GlRenderDevice::SetRenderTarget(const std::shared_ptr<DeviceSurface>& surface) {
    // The waiting clear belongs to the target in use until now, so it is written before the base
    // class replaces m_renderTarget, which BindFramebuffer reads.
    if (m_depthClear.pending && BindFramebuffer()) WriteDepthClear();
    m_framebufferDirty = true;
    m_fixedStale = true;
    return RenderDeviceBase::SetRenderTarget(surface);
}

RenderResult GlRenderDevice::SetDepthStencilSurface(const std::shared_ptr<DeviceSurface>& surface) {
    // The clear has to reach the depth buffer attached at the moment, so this too comes before the
    // base class takes the new surface.
    if (m_depthClear.pending && BindFramebuffer()) WriteDepthClear();
    m_framebufferDirty = true;
    // MakeFixedState turns depth testing off when there is no depth surface, so a change of
    // surface alone can change the fixed states.
    m_fixedStale = true;
    return RenderDeviceBase::SetDepthStencilSurface(surface);
}

// Binds the framebuffer of the current target and records its height and row order for the
// viewport, the winding and pixel reads. The dirty flag is cleared only on success, so an
// incomplete target is tried again, and logged again, at the next call.
bool GlRenderDevice::BindFramebuffer() {
    if (!m_framebufferDirty) return true;
    m_fixedStale = true;  // the viewport's rows and the winding depend on the target
    if (m_renderTarget->Kind() == SurfaceKind::BackBuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_back->Framebuffer());
        m_flipped = false;
        m_targetHeight = m_params.height;
        if (m_depthStencil && m_depthStencil != m_ownDepth) {
            Log(LogLevel::Warning, "the back buffer draws with its own depth surface");
        }
        m_framebufferDirty = false;
        return true;
    }
    DeviceTexture& texture = *m_renderTarget->Texture();
    const SurfaceDesc& desc = texture.Desc();
    glActiveTexture(GL_TEXTURE0 + m_activeUnit);
    // The texture is made or updated on the active unit, so the name recorded for that unit has to
    // follow.
    const GLuint color = EnsureTexture(texture, m_id, m_queue);
    m_boundTextures[m_activeUnit] = color;
    auto* object = static_cast<GlTexture*>(texture.backend.get());
    // The framebuffer is kept with its texture: the colour attachment is made once, and later uses
    // only bind.
    if (object->framebuffer == 0) {
        glGenFramebuffers(1, &object->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, object->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, object->framebuffer);
    }
    GLuint depth = 0;
    if (m_depthStencil && m_depthStencil != m_ownDepth) {
        depth = EnsureRenderbuffer(*m_depthStencil, m_id, m_queue);
    } else if (m_depthStencil) {
        const SurfaceDesc& own = m_depthStencil->Desc();
        // One depth surface serves the texture targets and is replaced when a target exceeds it in
        // either direction. GL 3.3 lets attachments differ in size, so a larger one will do: with
        // an 800x600 depth surface, a 1024x512 target gets 1024x600.
        if (!m_targetDepth || m_targetDepth->Desc().width < desc.width ||
            m_targetDepth->Desc().height < desc.height) {
            SurfaceDesc size = own;
            size.width = std::max(own.width, desc.width);
            size.height = std::max(own.height, desc.height);
            m_targetDepth = std::make_shared<DeviceSurface>(SurfaceKind::DepthStencil, size);
        }
        depth = EnsureRenderbuffer(*m_targetDepth, m_id, m_queue);
    }
    if (object->attachedDepth != depth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth);
        object->attachedDepth = depth;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log(LogLevel::Error, "render target %dx%d is not complete", desc.width, desc.height);
        return false;
    }
    m_flipped = true;
    m_targetHeight = desc.height;
    m_framebufferDirty = false;
    return true;
}

// Computes the whole set from the current states without touching GL; the cache then sends what
// differs. The result holds only for the framebuffer bound last.
FixedState GlRenderDevice::MakeFixedState() const {
    const RenderStateBlock& s = m_states;
    FixedState state;
    const bool depth = m_depthStencil != nullptr && s.Get(RenderState::ZEnable) != 0;
    state.depthTest = depth;
    // GL writes no depth while the depth test is off, so the write flag follows the test.
    state.depthWrite = depth && s.Get(RenderState::ZWriteEnable) != 0;
    state.depthFunc = GlCompare(s.Get(RenderState::ZFunc));
    state.blend = s.Get(RenderState::AlphaBlendEnable) != 0;
    state.srcBlend = GlBlend(s.Get(RenderState::SrcBlend));
    state.dstBlend = GlBlend(s.Get(RenderState::DestBlend));
    const uint32_t cull = s.Get(RenderState::CullMode);
    state.cull = cull != kCullNone;
    // Culling counter-clockwise triangles means clockwise ones face the viewer; drawing into a
    // texture flips rows and with them the winding.
    const bool clockwiseFront = (cull != kCullCw) != m_flipped;
    // Culling counter-clockwise on the back buffer gives true != false, thus GL_CW; into a texture
    // it gives true != true, thus GL_CCW. With culling off the value has no effect on which
    // triangles are drawn.
    state.frontFace = clockwiseFront ? GL_CW : GL_CCW;
    state.clipMask = s.Get(RenderState::ClipPlaneEnable);
    const Viewport& v = m_viewport;
    // Viewport y counts from the top, GL rows from the bottom: with a target 600 high, y 100 and
    // height 200 give 600 - 300 = 300. A texture stores its top row first, so there y stays 100.
    const int y =
        m_flipped ? static_cast<int>(v.y) : m_targetHeight - static_cast<int>(v.y + v.height);
    state.viewport[0] = static_cast<GLint>(v.x);
    state.viewport[1] = y;
    state.viewport[2] = static_cast<GLint>(v.width);
    state.viewport[3] = static_cast<GLint>(v.height);
    state.depthRange[0] = v.minZ;
    state.depthRange[1] = v.maxZ;
    return state;
}

RenderResult GlRenderDevice::Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) {
    CheckGlThread("Clear");
    // A lost device accepts clears and does nothing, so callers need not treat the loss as an
    // error here.
    if (IsLost()) return RenderResult::Ok;
    if (!BindFramebuffer()) return RenderResult::Failed;
    const FixedState state = MakeFixedState();
    m_cache->Apply(state);
    // A clear covers the viewport only.
    glEnable(GL_SCISSOR_TEST);
    // The rectangle is taken from the fixed state because its rows are already converted to GL's
    // order.
    glScissor(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
    GLbitfield mask = 0;
    if (flags & kClearTarget) {
        float color[4];
        ArgbToFloats(argb, color);
        glClearColor(color[0], color[1], color[2], color[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & kClearZBuffer) && m_depthStencil) {
        // A depth clear without the stencil flag sends stencil 0 along, since WriteDepthClear
        // writes both.
        DeferDepthClear(z, (flags & kClearStencil) ? stencil : 0, state.viewport);
    } else if ((flags & kClearStencil) && m_depthStencil) {
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // The mask is empty when only depth was asked for, and then nothing is cleared yet.
    if (mask) glClear(mask);
    glDisable(GL_SCISSOR_TEST);
    return RenderResult::Ok;
}

void GlRenderDevice::DeferDepthClear(float z, uint32_t stencil, const int rect[4]) {
    // A clear of another part of the target cannot stand in for the one before it.
    if (m_depthClear.pending && !std::equal(rect, rect + 4, m_depthClear.rect)) WriteDepthClear();
    // For an equal rectangle the new values replace the waiting ones: clears to 0.5 and then 1.0
    // with no depth draw between them end as one clear to 1.0.
    m_depthClear.pending = true;
    m_depthClear.z = z;
    m_depthClear.stencil = stencil;
    std::copy(rect, rect + 4, m_depthClear.rect);
}

void GlRenderDevice::WriteDepthClear() {
    if (!m_depthClear.pending) return;
    m_depthClear.pending = false;
    const int* r = m_depthClear.rect;
    glEnable(GL_SCISSOR_TEST);
    glScissor(r[0], r[1], r[2], r[3]);
    // glClear obeys the depth mask, which a draw without depth writes leaves off. Forcing it on
    // may contradict the current states, so they are marked stale for the draw that follows.
    m_cache->ForceDepthWrite();
    m_fixedStale = true;
    glClearDepth(m_depthClear.z);
    // No draw tests or reads the stencil, so the depth clear takes it along: the driver then
    // fills the packed depth-stencil words whole instead of masking each one.
    glClearStencil(static_cast<GLint>(m_depthClear.stencil));
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

RenderResult GlRenderDevice::BeginScene() {
    CheckGlThread("BeginScene");
    // Deletions wait in the queue for a point where the context is at hand; here, at Present and
    // at reset they are carried out.
    DrainDeletions();
    return RenderResult::Ok;
}

RenderResult GlRenderDevice::EndScene() {
    CheckGlThread("EndScene");
    return RenderResult::Ok;
}

RenderResult GlRenderDevice::Present() {
    CheckGlThread("Present");
    // A depth clear still waiting is not written here. The next clear of the same rectangle
    // replaces it, so frames without depth draws skip it altogether.
    m_back->Present(m_window);
    if (m_back->IsScaled()) {
        // Scaling drew into the window outside the state cache.
        m_framebufferDirty = true;
        InvalidateFixedState();
    }
    DrainDeletions();
    return RenderResult::Ok;
}

void GlRenderDevice::SetViewport(const Viewport& viewport) {
    // A waiting depth clear is unaffected, as it carries its own rectangle from the time of the
    // call.
    RenderDeviceBase::SetViewport(viewport);
    m_fixedStale = true;
}

// Both steps are needed: the flag makes the next draw call Apply, and the invalidated cache makes
// Apply send values it would otherwise skip as already set.
void GlRenderDevice::InvalidateFixedState() {
    m_cache->Invalidate();
    m_fixedStale = true;
}

// The context states that no draw sets, as the device keeps them.
void GlRenderDevice::RestoreContextStates() {
    // Elements a format lacks read these constants: opaque white and (0, 0).
    glVertexAttrib4f(kAttribDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
    for (int set = 0; set < kMaxTexCoordSets; ++set) {
        glVertexAttrib4f(kAttribTexCoord0 + set, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    // Uploads and read-backs move whole rows of 4-byte pixels from and to memory.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    // With a pixel buffer bound, the pointers given to glTexImage2D and glReadPixels would be
    // taken as offsets into it.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    for (const GLenum row : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS,
                             GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS}) {
        glPixelStorei(row, 0);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

void GlRenderDevice::ForgetGlState() {
    CheckGlThread("ForgetGlState");
    InvalidateFixedState();
    m_framebufferDirty = true;
    // Forces glUseProgram at the next draw. The uniform versions stay as they are, because uniform
    // values live in the program objects and not in the context.
    m_currentProgram = 0;
    ForgetBindings();
    // Foreign code changes the vertex array it finds bound, one of the streams': every array's
    // attributes and element buffer are specified again at its next draw.
    ++m_bufferEpoch;
    ++m_arrayEpoch;
    RestoreContextStates();
    m_activeUnit = 0;
    glActiveTexture(GL_TEXTURE0);
    // ForgetBindings has set m_boundArray to 0, so the next stream binds its own array over this
    // one.
    glBindVertexArray(m_vao);
    for (int stage = 0; stage < kMaxStages; ++stage) glBindSampler(stage, m_samplers[stage]);
    // No wrap mode is 0, so the comparison in ApplyWrap fails and both directions are set again.
    m_wraps.fill({0, 0});
    // Has the next draw set the filters, recompute the matrices and look up its program afresh.
    m_states.MarkDirty(kDirtyAll);
}

size_t GlRenderDevice::ProgramCount() const {
    return m_programs->Size();
}

}  // namespace platform::gl
