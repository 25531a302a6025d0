/*
 * Replays captured draws with plain GL calls. The constructor builds one program, packs all
 * vertices and indices into two buffers, makes the textures and samplers, and records a Step for
 * each draw with flags for what differs from the draw before. Draw then walks the steps, lets
 * Prepare apply the flagged changes and issues one call per step. Because a step relies on state
 * left by earlier ones, the steps must run from the first, in order, with no other GL code between
 * them.
 */
#include "platform/support/gl_reference_frame.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/gl/gl_compile.h"
#include "platform/gl/gl_state_cache.h"
#include "platform/support/gl_support.h"

namespace platform::gl {
namespace {

// The device's program for these combinations, in one: the same products in the same order, a
// texel where the combination reads one and exactly 1 where it does not.
const char kVertex[] =
    "#version 330 core\n"
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 2) in vec4 a_color;\n"
    "layout(location = 3) in vec2 a_uv;\n"
    "uniform mat4 u_wvp;\n"
    "uniform mat4 u_texm;\n"
    "out vec4 v_color;\n"
    "out vec2 v_uv;\n"
    "void main() {\n"
    "    gl_Position = u_wvp * vec4(a_position, 1.0);\n"
    "    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n"
    "    v_color = a_color;\n"
    "    v_uv = (u_texm * vec4(a_uv, 1.0, 0.0)).xy;\n"
    "}\n";

// The mask works per channel: mix with a boolean vector takes the texel where the mask is above
// 0.5 and exactly 1 elsewhere. Alpha is compared as a whole number from 0 to 255, so 0.5 becomes
// floor(127.5 + 0.5) = 128 and can equal a reference of 128. Codes 1 to 7 mean never, less, equal,
// less or equal, greater, not equal, greater or equal; other values pass, among them the 0 that
// Prepare sends when the test is off.
const char kFragment[] =
    "#version 330 core\n"
    "in vec4 v_color;\n"
    "in vec2 v_uv;\n"
    "uniform sampler2D u_texture;\n"
    "uniform vec4 u_factor;\n"
    "uniform vec4 u_mask;\n"
    "uniform int u_alphafunc;\n"
    "uniform float u_alpharef;\n"
    "out vec4 o_color;\n"
    "void main() {\n"
    "    vec4 t = mix(vec4(1.0), texture(u_texture, v_uv), greaterThan(u_mask, vec4(0.5)));\n"
    "    vec4 c = t * v_color * u_factor;\n"
    "    float a = floor(c.a * 255.0 + 0.5), r = u_alpharef;\n"
    "    bool pass = u_alphafunc == 1 ? false : u_alphafunc == 2 ? a < r : u_alphafunc == 3 ?\n"
    "        a == r : u_alphafunc == 4 ? a <= r : u_alphafunc == 5 ? a > r :\n"
    "        u_alphafunc == 6 ? a != r : u_alphafunc == 7 ? a >= r : true;\n"
    "    if (!pass) discard;\n"
    "    o_color = c;\n"
    "}\n";

void Toggle(GLenum cap, bool on) {
    on ? glEnable(cap) : glDisable(cap);
}

// Factors count even when both draws have blending off; such a difference costs a redundant state
// change but cannot alter the picture.
bool SameBlend(const CapturedDraw& a, const CapturedDraw& b) {
    return a.blend == b.blend && a.srcBlend == b.srcBlend && a.dstBlend == b.dstBlend;
}

bool SameDepth(const CapturedDraw& a, const CapturedDraw& b) {
    return a.depthTest == b.depthTest && a.depthWrite == b.depthWrite && a.depthFunc == b.depthFunc;
}

bool SameAlphaTest(const CapturedDraw& a, const CapturedDraw& b) {
    return a.alphaTest == b.alphaTest && a.alphaFunc == b.alphaFunc && a.alphaRef == b.alphaRef;
}

}  // namespace

// If the program fails to build, no other object is made and ok() stays false. The capture is
// needed only during construction.
ReferenceFrame::ReferenceFrame(const FrameCapture& capture) : m_draws(capture.Draws()) {
    MakeProgram();
    if (m_program == 0) return;
    const uint32_t white = 0xffffffffu;
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    // With level 0 as the last level, the single image makes a complete texture even under a
    // sampler with a mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
    Upload(capture);
}

// The context must still be current. After a failed build the remaining names are 0, which the GL
// delete calls ignore.
ReferenceFrame::~ReferenceFrame() {
    for (const auto& [texture, name] : m_textures) glDeleteTextures(1, &name);
    for (const auto& [key, name] : m_samplers) glDeleteSamplers(1, &name);
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_indices);
    glDeleteBuffers(1, &m_vertices);
    glDeleteVertexArrays(1, &m_vao);
    if (m_program) glDeleteProgram(m_program);
}

// No location is looked up for u_texture: GL starts uniforms at 0 on linking, and Draw works on
// texture unit 0.
void ReferenceFrame::MakeProgram() {
    m_program = BuildProgram(kVertex, kFragment, "reference frame program");
    if (m_program == 0) return;
    m_wvp = glGetUniformLocation(m_program, "u_wvp");
    m_textureMatrix = glGetUniformLocation(m_program, "u_texm");
    m_factor = glGetUniformLocation(m_program, "u_factor");
    m_mask = glGetUniformLocation(m_program, "u_mask");
    m_alphaFunc = glGetUniformLocation(m_program, "u_alphafunc");
    m_alphaRef = glGetUniformLocation(m_program, "u_alpharef");
}

// Each captured texture is uploaded on first use and found by its index afterwards. An index out
// of range, or a texture without pixels, gives the shared white texel; that one stays out of
// m_textures, so the destructor deletes it separately.
unsigned ReferenceFrame::TextureFor(const FrameCapture& capture, int index) {
    const auto& textures = capture.Textures();
    if (index < 0 || size_t(index) >= textures.size() || textures[size_t(index)].bgra.empty()) {
        return m_white;
    }
    auto found = m_textures.find(index);
    if (found != m_textures.end()) return found->second;
    const CapturedTexture& texture = textures[size_t(index)];
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The device's own choice: no alpha channel for a surface without one.
    glTexImage2D(GL_TEXTURE_2D, 0, texture.alpha ? GL_RGBA8 : GL_RGB8, texture.width,
                 texture.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texture.bgra.data());
    m_textures.emplace(index, name);
    return name;
}

// Samplers are keyed by the translated GL values, not the captured modes, so draws whose modes
// translate to the same four values share one object.
unsigned ReferenceFrame::SamplerFor(const FrameCapture& capture, const CapturedDraw& draw) {
    const auto& textures = capture.Textures();
    const bool known = draw.texture >= 0 && size_t(draw.texture) < textures.size();
    const CapturedTexture* texture = known ? &textures[size_t(draw.texture)] : nullptr;
    // A texture without pixels is drawn as the white one.
    const CapturedTexture* picture =
        texture && texture->picture && !texture->bgra.empty() ? texture : nullptr;
    const auto address = [&](uint32_t mode, int side) {
        return picture ? GlPictureAddress(mode, side) : GlAddress(mode);
    };
    // Width goes with U and height with V. The 1 is only a filler, since address() ignores the
    // side when there is no picture.
    const std::array<int, 4> key = {GlFilter(draw.minFilter), GlFilter(draw.magFilter),
                                    address(draw.addressU, picture ? picture->width : 1),
                                    address(draw.addressV, picture ? picture->height : 1)};
    auto found = m_samplers.find(key);
    if (found != m_samplers.end()) return found->second;
    GLuint name = 0;
    glGenSamplers(1, &name);
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, key[0]);
    glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, key[1]);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, key[2]);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, key[3]);
    m_samplers.emplace(key, name);
    return name;
}

void ReferenceFrame::Upload(const FrameCapture& capture) {
    std::vector<CapturedVertex> vertices;
    std::vector<uint16_t> indices;
    for (size_t i = 0; i < m_draws.size(); ++i) {
        const CapturedDraw& draw = m_draws[i];
        const CapturedDraw* before = i > 0 ? &m_draws[i - 1] : nullptr;
        Step step{};
        step.draw = i;
        // The first draw has no predecessor, so all its flags are set. Each frame therefore starts
        // by setting everything Prepare handles, whatever the last frame or other code left
        // behind.
        step.wvp = !before || before->wvp != draw.wvp;
        step.textureMatrix = !before || before->textureMatrix != draw.textureMatrix;
        step.colour =
            !before || before->factor != draw.factor || before->textureMask != draw.textureMask;
        step.alpha = !before || !SameAlphaTest(*before, draw);
        step.blend = !before || !SameBlend(*before, draw);
        step.depth = !before || !SameDepth(*before, draw);
        step.cull = !before || before->cull != draw.cull;
        step.viewport = !before || !(before->viewport == draw.viewport);
        step.textureName = TextureFor(capture, draw.texture);
        step.samplerName = SamplerFor(capture, draw);
        // Compares GL names rather than capture indices: two different textures without pixels
        // both resolve to the white one and need no new bind. The back of m_steps is still the
        // previous draw here, because this step is pushed at the end of the loop.
        step.texture = !before || m_steps.back().textureName != step.textureName;
        step.sampler = !before || m_steps.back().samplerName != step.samplerName;
        // Both starts are taken before this draw's data is appended. If draw 0 has 4 vertices and
        // 6 indices, draw 1 gets firstVertex 4 and firstIndex 6; its indices are stored unchanged
        // and shifted by the base vertex when drawn.
        step.firstVertex = static_cast<int>(vertices.size());
        step.firstIndex = indices.size();
        step.indexed = !draw.indices.empty();
        step.count = static_cast<int>(step.indexed ? draw.indices.size() : draw.vertices.size());
        vertices.insert(vertices.end(), draw.vertices.begin(), draw.vertices.end());
        indices.insert(indices.end(), draw.indices.begin(), draw.indices.end());
        // One depth-tested draw is enough to make Draw clear depth in every frame.
        m_depth = m_depth || draw.depthTest;
        m_steps.push_back(step);
    }
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])),
                 vertices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(CapturedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    // GL_BGRA swaps the byte order B, G, R, A of a little-endian 0xAARRGGBB word into r, g, b, a
    // for the shader, and requires the normalized unsigned bytes used here.
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(CapturedVertex, argb)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(CapturedVertex, u)));
    glGenBuffers(1, &m_indices);
    // The vertex array records this binding, so it must be made while m_vao is bound; Draw then
    // binds the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // The geometry now lives in the GL buffers and the steps hold the counts, so only the state
    // part of each draw is kept.
    for (CapturedDraw& draw : m_draws) {
        draw.vertices = {};
        draw.indices = {};
    }
}

void ReferenceFrame::Prepare(const CapturedDraw& draw, const Step& step, int height) {
    if (step.wvp) glUniformMatrix4fv(m_wvp, 1, GL_FALSE, draw.wvp.data());
    if (step.textureMatrix)
        glUniformMatrix4fv(m_textureMatrix, 1, GL_FALSE, draw.textureMatrix.data());
    if (step.colour) {
        glUniform4fv(m_factor, 1, draw.factor.data());
        glUniform4fv(m_mask, 1, draw.textureMask.data());
    }
    if (step.alpha) {
        glUniform1i(m_alphaFunc, draw.alphaTest ? static_cast<GLint>(draw.alphaFunc) : 0);
        glUniform1f(m_alphaRef, static_cast<float>(draw.alphaRef));
    }
    if (step.blend) {
        Toggle(GL_BLEND, draw.blend);
        glBlendFunc(GlBlend(draw.srcBlend), GlBlend(draw.dstBlend));
    }
    if (step.depth) {
        Toggle(GL_DEPTH_TEST, draw.depthTest);
        glDepthMask(draw.depthWrite ? GL_TRUE : GL_FALSE);
        glDepthFunc(GlCompare(draw.depthFunc));
    }
    if (step.cull) {
        Toggle(GL_CULL_FACE, draw.cull != kCullNone);
        // Culling counter-clockwise triangles keeps the clockwise ones, as on the device.
        glFrontFace(draw.cull != kCullCw ? GL_CW : GL_CCW);
    }
    if (step.viewport) {
        const Viewport& v = draw.viewport;
        // GL measures y from the bottom edge. In a window 600 high, a viewport at y 100 with
        // height 200 starts at 600 - 300 = 300.
        glViewport(static_cast<GLint>(v.x), height - static_cast<GLint>(v.y + v.height),
                   static_cast<GLsizei>(v.width), static_cast<GLsizei>(v.height));
        glDepthRange(v.minZ, v.maxZ);
    }
    if (step.texture) glBindTexture(GL_TEXTURE_2D, step.textureName);
    if (step.sampler) glBindSampler(0, step.samplerName);
}

void ReferenceFrame::Draw(uint32_t argb, void* window, std::vector<uint32_t>* picture) {
    auto* sdlWindow = static_cast<SDL_Window*>(window);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(sdlWindow, &width, &height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // No step touches these states, so they are set once per frame; a scissor left on would also
    // limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    for (int plane = 0; plane < 4; ++plane) glDisable(GL_CLIP_DISTANCE0 + plane);
    glViewport(0, 0, width, height);
    float colour[4];
    ArgbToFloats(argb, colour);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    // glClear obeys the depth mask, which the last draw of the previous frame may have turned off.
    // The first step sets the mask again to what its draw wants.
    if (m_depth) glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (m_depth ? GL_DEPTH_BUFFER_BIT : 0));
    glUseProgram(m_program);
    glBindVertexArray(m_vao);
    glActiveTexture(GL_TEXTURE0);
    glCullFace(GL_BACK);
    for (const Step& step : m_steps) {
        const CapturedDraw& draw = m_draws[step.draw];
        Prepare(draw, step, height);
        if (!step.indexed) {
            glDrawArrays(GL_TRIANGLES, step.firstVertex, step.count);
        } else {
            // The index offset is in bytes, two per index: firstIndex 6 starts at byte 12.
            glDrawElementsBaseVertex(GL_TRIANGLES, step.count, GL_UNSIGNED_SHORT,
                                     reinterpret_cast<const void*>(step.firstIndex * 2),
                                     step.firstVertex);
        }
    }
    glBindVertexArray(0);
    // A sampler left on the unit would override the parameters of textures bound there later.
    glBindSampler(0, 0);
    // Must come before the swap, after which the back buffer's contents are undefined.
    if (picture) ReadBackBuffer(width, height, *picture);
    SDL_GL_SwapWindow(sdlWindow);
    glFinish();
}

}  // namespace platform::gl
