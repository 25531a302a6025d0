// Drawing with the OpenGL device: the program of the current stage states, its uniforms, the
// stage textures and samplers, the vertex stream and the draw call.
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/gl_device.h"
#include "platform/gl/gl_objects.h"
#include "platform/gl/gl_programs.h"
#include "platform/gl/gl_shader_gen.h"
#include "platform/gl/gl_state_cache.h"
#include "platform/gl/gl_thread.h"
#include "platform/platform_log.h"
#include "platform/vertex_format.h"

namespace platform::gl {

// Turns the dirty bits into refreshed matrices, raised version counts and the program to use. Null
// means the program for these states has no GL name, and the draw fails.
GlProgram* GlRenderDevice::PrepareProgram() {
    const uint32_t dirty = m_states.Dirty();
    if (dirty & kDirtyTransforms) {
        MultiplyMatrices(m_states.Transform(TransformType::View),
                         m_states.Transform(TransformType::Projection), m_viewProjection.data());
    }
    // The product of view and projection is kept, so an object that only moves costs one
    // multiplication instead of two.
    if (dirty & (kDirtyTransforms | kDirtyWorld)) {
        MultiplyMatrices(m_states.Transform(TransformType::World), m_viewProjection.data(),
                         m_wvp.data());
        ++m_wvpVersion;
    }
    // Dirty bits are cleared after one draw, but many programs need the change. A program idle
    // while a count goes from 3 to 4 still remembers 3, and uploads when it is used next.
    if (dirty & kDirtyWorld) ++m_worldVersion;
    if (dirty & kDirtyTextureMatrices) ++m_textureMatrixVersion;
    if (dirty & kDirtyTextureFactor) ++m_tfactorVersion;
    if (dirty & kDirtyClipPlanes) ++m_clipVersion;
    if (dirty & kDirtySamplers) ApplySamplers();
    // The program changes only with the stage states; the common draw keeps it.
    if ((dirty & kDirtyKey) || m_program == nullptr) m_program = &m_programs->Get(m_states.Key());
    // Cleared even if the program turns out to have no name: the counts already hold the changes,
    // and m_program keeps pointing at the failed entry, so later draws stop below without another
    // lookup.
    m_states.ClearDirty(kDirtyAll);
    GlProgram& program = *m_program;
    if (program.name == 0) return nullptr;
    if (program.name != m_currentProgram) {
        glUseProgram(program.name);
        m_currentProgram = program.name;
    }
    UploadUniforms(program);
    return &program;
}

// glUniform writes to the program in use, so glUseProgram must come first. Each value is compared
// with what this program received last, because every program object holds its own copy.
void GlRenderDevice::UploadUniforms(GlProgram& program) {
    if (program.wvpVersion != m_wvpVersion) {
        glUniformMatrix4fv(program.wvp, 1, GL_FALSE, m_wvp.data());
        program.wvpVersion = m_wvpVersion;
    }
    const uint32_t clipMask = m_states.Get(RenderState::ClipPlaneEnable);
    // The world matrix only places the clip planes; without them every distance is 1.
    if (clipMask != 0 && program.world >= 0 && program.worldVersion != m_worldVersion) {
        glUniformMatrix4fv(program.world, 1, GL_FALSE, m_states.Transform(TransformType::World));
        // The version lags while no plane is enabled, so the first draw with one sees the
        // difference and uploads the matrix.
        program.worldVersion = m_worldVersion;
    }
    if (program.textureMatrixVersion != m_textureMatrixVersion) {
        for (int stage = 0; stage < kMaxStages; ++stage) {
            // A negative location means the program has no such uniform.
            if (program.textureMatrix[stage] < 0) continue;
            glUniformMatrix4fv(program.textureMatrix[stage], 1, GL_FALSE,
                               m_states.Transform(TextureTransform(stage)));
        }
        program.textureMatrixVersion = m_textureMatrixVersion;
    }
    if (program.tfactor >= 0 && program.tfactorVersion != m_tfactorVersion) {
        float factor[4];
        ArgbToFloats(m_states.Get(RenderState::TextureFactor), factor);
        glUniform4fv(program.tfactor, 1, factor);
        program.tfactorVersion = m_tfactorVersion;
    }
    // Only programs that test alpha read the reference.
    const float alphaRef = static_cast<float>(m_states.Get(RenderState::AlphaRef) & 0xff);
    // The reference keeps its 0 to 255 scale, and only the low byte counts: 0x1ff becomes 255. It
    // is compared by value, without a version.
    if (program.alphaRef >= 0 && program.alphaRefValue != alphaRef) {
        glUniform1f(program.alphaRef, alphaRef);
        program.alphaRefValue = alphaRef;
    }
    if (program.clip >= 0 && program.clipVersion != m_clipVersion) {
        // A disabled plane keeps everything (distance 1), whatever the clip enables say.
        float planes[kMaxClipPlanes * 4];
        for (int i = 0; i < kMaxClipPlanes; ++i) {
            // Bit i enables plane i, so a mask of 5 turns on planes 0 and 2. The others become (0,
            // 0, 0, 1), whose product with any point of w 1 is 1.
            const bool on = (clipMask >> i) & 1;
            for (int k = 0; k < 4; ++k) {
                planes[i * 4 + k] = on ? m_states.ClipPlane(i)[k] : (k == 3 ? 1.0f : 0.0f);
            }
        }
        glUniform4fv(program.clip, kMaxClipPlanes, planes);
        program.clipVersion = m_clipVersion;
    }
    // Mirrors the picture vertically for texture targets. It goes together with the unconverted
    // viewport rows and the swapped winding in MakeFixedState; changing one alone turns the
    // picture over or culls the wrong side.
    const float flip = m_flipped ? -1.0f : 1.0f;
    if (program.flipValue != flip) {
        glUniform1f(program.flip, flip);
        program.flipValue = flip;
    }
}

// Sets the filters of every stage, as the dirty bit does not tell which one changed. Wrap modes
// are left out because they also depend on the texture bound.
void GlRenderDevice::ApplySamplers() {
    for (int stage = 0; stage < kMaxStages; ++stage) {
        const GLuint sampler = m_samplers[stage];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            GlFilter(m_states.Get(stage, SamplerState::MinFilter)));
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                            GlFilter(m_states.Get(stage, SamplerState::MagFilter)));
    }
}

// Called with each texture bound, since for a picture the mode depends on the length of its side
// as well as on the sampler state. Two textures in a row that lead to the same pair of modes cost
// no GL call.
void GlRenderDevice::ApplyWrap(int unit, const DeviceTexture* texture) {
    const SurfaceDesc* picture = texture && texture->IsPicture() ? &texture->Desc() : nullptr;
    const auto address = [&](SamplerState state, int side) {
        const unsigned mode = m_states.Get(unit, state);
        return picture ? GlPictureAddress(mode, side) : GlAddress(mode);
    };
    const std::array<int, 2> wrap = {
        address(SamplerState::AddressU, picture ? picture->width : 1),
        address(SamplerState::AddressV, picture ? picture->height : 1)};
    if (m_wraps[unit] == wrap) return;
    glSamplerParameteri(m_samplers[unit], GL_TEXTURE_WRAP_S, wrap[0]);
    glSamplerParameteri(m_samplers[unit], GL_TEXTURE_WRAP_T, wrap[1]);
    m_wraps[unit] = wrap;
}

void GlRenderDevice::BindTextures(int stages, const GlProgram&) {
    const PipelineKey& key = m_states.Key();
    for (int stage = 0; stage < stages; ++stage) {
        // Stages that read no texture keep whatever their unit holds.
        if (StageSamples(key, stage)) BindUnit(stage, m_textures[stage].get());
    }
}

void GlRenderDevice::BindUnit(int unit, DeviceTexture* texture) {
    // Reading a texture while it is attached to the framebuffer being drawn is undefined in GL, so
    // the white texture takes its place. The back buffer has no texture and matches nothing.
    const bool drawnInto = texture && m_renderTarget->Texture().get() == texture;
    DeviceTexture* sampled = drawnInto ? nullptr : texture;
    BindUnitTexture(unit, sampled);
    ApplyWrap(unit, sampled);
}

void GlRenderDevice::BindUnitTexture(int unit, DeviceTexture* texture) {
    // glBindTexture acts on the active unit, so the unit has to be right before any of the
    // branches below.
    if (m_activeUnit != static_cast<unsigned>(unit)) {
        glActiveTexture(GL_TEXTURE0 + unit);
        m_activeUnit = static_cast<unsigned>(unit);
    }
    if (texture == nullptr) {
        if (m_boundTextures[unit] != m_white) glBindTexture(GL_TEXTURE_2D, m_white);
        m_boundTextures[unit] = m_white;
        return;
    }
    // Either no GL texture exists yet or the CPU copy changed since its upload. A unit with an
    // unknown binding takes the same path, which leaves the texture bound there.
    const bool stale = !texture->backend || texture->Shadow().HasChanges();
    if (stale || m_boundTextures[unit] == 0) {
        m_boundTextures[unit] = EnsureTexture(*texture, m_id, m_queue);
        return;
    }
    const GLuint name = static_cast<GlTexture*>(texture->backend.get())->name;
    if (m_boundTextures[unit] != name) glBindTexture(GL_TEXTURE_2D, name);
    m_boundTextures[unit] = name;
}

GlBuffer* GlRenderDevice::BindVertices() {
    GlBuffer* buffer = UploadedBuffer(*m_stream, m_id);
    if (buffer == nullptr) buffer = EnsureBuffer(*m_stream, GL_ARRAY_BUFFER, m_id, m_queue);
    // The attribute pointers depend on offset, stride and format together, so a change of any one
    // of them makes the stored array unfit.
    const VertexSetup setup{m_streamOffset, m_streamStride, m_fvf};
    // A stream drawn before with this setup: its array holds the attributes as they are.
    if (buffer->vertexArray != 0 && buffer->setup == setup && buffer->setupEpoch == m_arrayEpoch) {
        // The common case: one vertex array bind replaces all the attribute calls.
        BindVertexArray(buffer->vertexArray);
        return buffer;
    }
    const VertexLayout layout = MakeVertexLayout(m_fvf);
    // A format with another position size is refused before its array is touched, and the draw
    // returns Failed.
    if (layout.positionFloats != 3) {
        Log(LogLevel::Warning, "vertex format %#x: only untransformed positions are drawn", m_fvf);
        return nullptr;
    }
    if (buffer->vertexArray == 0) glGenVertexArrays(1, &buffer->vertexArray);
    BindVertexArray(buffer->vertexArray);
    // glVertexAttribPointer stores the buffer bound at the time of the call into the bound vertex
    // array. Both binds must therefore precede SpecifyAttributes.
    glBindBuffer(GL_ARRAY_BUFFER, buffer->name);
    SpecifyAttributes(layout);
    buffer->setup = setup;
    // ForgetGlState raises m_arrayEpoch, so an array specified before it no longer matches and is
    // set up again.
    buffer->setupEpoch = m_arrayEpoch;
    return buffer;
}

void GlRenderDevice::SpecifyAttributes(const VertexLayout& layout) {
    const GLsizei stride = static_cast<GLsizei>(m_streamStride);
    // With a buffer bound, GL takes the pointer as a byte offset: a stream offset of 48 and a
    // field at 16 give 64.
    auto at = [this](int offset) {
        return reinterpret_cast<const void*>(static_cast<uintptr_t>(m_streamOffset + offset));
    };
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, at(layout.position));
    if (layout.diffuse >= 0) {
        glEnableVertexAttribArray(kAttribDiffuse);
        // The colour is a 32-bit ARGB word, which lies in little-endian memory as B, G, R, A;
        // GL_BGRA puts the channels right. Normalising maps 0x80 to about 0.502.
        glVertexAttribPointer(kAttribDiffuse, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              at(layout.diffuse));
    } else {
        // Disabled explicitly, as the array may have served a format with a colour before. The
        // shader then reads the constant white set by RestoreContextStates.
        glDisableVertexAttribArray(kAttribDiffuse);
    }
    for (int set = 0; set < kMaxTexCoordSets; ++set) {
        const GLuint location = kAttribTexCoord0 + set;
        if (set < layout.texCount) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, layout.texCoordFloats[set], GL_FLOAT, GL_FALSE, stride,
                                  at(layout.texCoord[set]));
        } else {
            glDisableVertexAttribArray(location);
        }
    }
}

void GlRenderDevice::BindVertexArray(unsigned name) {
    // Zero marks an unknown binding here, so callers pass only names of real arrays.
    if (m_boundArray == name) return;
    glBindVertexArray(name);
    m_boundArray = name;
}

// The element buffer binding belongs to the bound vertex array, the one of `vertices`.
void GlRenderDevice::BindIndices(GlBuffer& vertices) {
    // Call this after BindVertices, while the array of the given vertices is bound; otherwise
    // another stream's array receives the index buffer.
    GLuint name = 0;
    if (const GlBuffer* indices = UploadedBuffer(*m_indices, m_id)) {
        name = indices->name;
        // The name alone is not enough: if buffer 7 is deleted and a new one is named 7, the
        // raised epoch still forces the bind.
        if (vertices.elements == name && vertices.elementsEpoch == m_bufferEpoch) return;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    } else {
        // A buffer that is missing or out of date goes through EnsureBuffer, which is counted on
        // to leave it bound to the element target.
        name = EnsureBuffer(*m_indices, GL_ELEMENT_ARRAY_BUFFER, m_id, m_queue)->name;
    }
    vertices.elements = name;
    vertices.elementsEpoch = m_bufferEpoch;
}

GlBuffer* GlRenderDevice::PrepareDraw() {
    // The framebuffer comes first: the waiting clear must land in it, and the viewport, winding
    // and flip uniform depend on what it records.
    if (!BindFramebuffer()) return nullptr;
    DeviceEffect* effect = ActiveEffect();
    const bool depth = m_depthStencil != nullptr && m_states.Get(RenderState::ZEnable) != 0;
    // With an effect the clear is written whatever ZEnable says. It precedes the fixed states
    // because it changes the depth mask and marks them stale.
    if (m_depthClear.pending && (depth || effect != nullptr)) WriteDepthClear();
    if (effect != nullptr) return PrepareEffectDraw(*effect, ActiveEffectPass());
    // Depth, blending, culling, clip enables and the viewport change rarely between draws.
    if (m_fixedStale || (m_states.Dirty() & (kDirtyFixedStates | kDirtyClipPlanes))) {
        // This has to happen before PrepareProgram, which clears the dirty bits tested above.
        m_cache->Apply(MakeFixedState());
        m_fixedStale = false;
    }
    GlProgram* program = PrepareProgram();
    if (program == nullptr) return nullptr;
    BindTextures(m_states.Key().ActiveStages(), *program);
    return BindVertices();
}

RenderResult GlRenderDevice::DrawPrimitive(PrimitiveType, uint32_t startVertex,
                                           uint32_t primitiveCount) {
    CheckGlThread("DrawPrimitive");
    // Nothing to draw counts as success, and so does a lost device; neither reaches validation or
    // GL.
    if (IsLost() || primitiveCount == 0) return RenderResult::Ok;
    // Every primitive is drawn as a separate triangle of three vertices, so 4 primitives from
    // vertex 6 read vertices 6 to 17.
    const RenderResult valid = ValidateDraw(startVertex, primitiveCount * 3);
    if (valid != RenderResult::Ok) return valid;
    if (!PrepareDraw()) return RenderResult::Failed;
    Observe(false, 0, startVertex, primitiveCount * 3);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(startVertex),
                 static_cast<GLsizei>(primitiveCount * 3));
    return RenderResult::Ok;
}

RenderResult GlRenderDevice::DrawIndexedPrimitive(PrimitiveType, int baseVertex, uint32_t,
                                                  uint32_t numVertices, uint32_t startIndex,
                                                  uint32_t primitiveCount) {
    CheckGlThread("DrawIndexedPrimitive");
    if (IsLost() || primitiveCount == 0) return RenderResult::Ok;
    const RenderResult valid =
        ValidateIndexedDraw(baseVertex, numVertices, startIndex, primitiveCount * 3);
    if (valid != RenderResult::Ok) return valid;
    GlBuffer* vertices = PrepareDraw();
    if (vertices == nullptr) return RenderResult::Failed;
    // PrepareDraw has just bound the array of these vertices, and the element binding is stored in
    // it.
    BindIndices(*vertices);
    Observe(true, baseVertex, startIndex, primitiveCount * 3);
    // Indices are 16 bits wide, so startIndex 6 becomes byte offset 12. GL adds baseVertex to each
    // index read: index 3 with base 100 fetches vertex 103.
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(primitiveCount * 3),
                             GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(uintptr_t{startIndex} * 2), baseVertex);
    return RenderResult::Ok;
}

// GL may hand out a deleted name again at once. Each case clears what the device remembers under
// that name, or a later comparison would take the new object for the old one and skip its bind.
void GlRenderDevice::DrainDeletions() {
    m_queue->Drain([this](DeleteQueue::Kind kind, GLuint name) {
        switch (kind) {
            case DeleteQueue::Kind::Buffer:
                // An array may still hold the deleted buffer while a new one takes its name.
                ++m_bufferEpoch;
                break;
            case DeleteQueue::Kind::VertexArray:
                if (m_boundArray == name) m_boundArray = 0;
                break;
            case DeleteQueue::Kind::Texture:
                for (unsigned& bound : m_boundTextures) {
                    // Deleting a texture also unbinds it in GL, and 0 makes BindUnitTexture go
                    // through EnsureTexture at the next use.
                    if (bound == name) bound = 0;
                }
                break;
            case DeleteQueue::Kind::Program:
                // An effect's program went; a new one may get its name.
                if (m_currentProgram == name) m_currentProgram = 0;
                break;
            default:
                break;
        }
    });
}

// Only which names are bound is forgotten: what each stream's array holds, the epochs tell.
void GlRenderDevice::ForgetBindings() {
    m_boundArray = 0;
    // PrepareProgram then fetches the program from the cache again even if no stage state changed.
    m_program = nullptr;
    m_boundTextures.fill(0);
}

bool GlRenderDevice::ReadPixels(int x, int y, int width, int height, std::vector<uint32_t>& argb) {
    CheckGlThread("ReadPixels");
    // Reads come from the current target, because the GL_FRAMEBUFFER binding covers reading as
    // well as drawing. An empty rectangle is refused.
    if (!BindFramebuffer() || width <= 0 || height <= 0) return false;
    std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
    // The same change of rows as for the viewport: with a target 600 high, 20 rows from y 10 start
    // at GL row 570.
    const int glY = m_flipped ? y : m_targetHeight - y - height;
    // This format and type give each pixel as one word with alpha in the top byte and blue in the
    // lowest, whatever the machine's byte order.
    glReadPixels(x, glY, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    argb.resize(rows.size());
    for (int row = 0; row < height; ++row) {
        // GL delivers the lowest row first, so for the back buffer the first of 20 output rows is
        // source row 19. A texture target is already stored top first.
        const int source = m_flipped ? row : height - 1 - row;
        std::copy_n(rows.begin() + static_cast<ptrdiff_t>(source) * width, width,
                    argb.begin() + static_cast<ptrdiff_t>(row) * width);
    }
    return glGetError() == GL_NO_ERROR;
}

}  // namespace platform::gl
