/*
 * Creates the GL objects of device resources on demand, uploads changed CPU data into them and
 * defers their deletion to the GL thread. The Ensure functions fetch the resource's backend object
 * through Current, which replaces one of another type or device, and generate the GL name when the
 * object is new. Destructors make no GL calls: they push names to the queue the object was made
 * with, and Drain deletes them later.
 */
#include "platform/gl/gl_objects.h"

#include <typeinfo>

#include "platform/gl/gl_thread.h"
#include "platform/platform_log.h"

namespace platform::gl {

void DeleteQueue::Push(Kind kind, GLuint name) {
    // Zero means the name was never generated, as with the vertex array of a buffer not yet drawn
    // as a vertex stream.
    if (name == 0) return;
    std::lock_guard<std::mutex> guard(m_mutex);
    m_names.emplace_back(kind, name);
}

void DeleteQueue::Drain(const std::function<void(Kind, GLuint)>& deleted) {
    std::vector<std::pair<Kind, GLuint>> names;
    {
        // The lock covers only the swap, so other threads can push while the GL calls run. The
        // callback may push too without deadlock; such names wait for the next Drain.
        std::lock_guard<std::mutex> guard(m_mutex);
        names.swap(m_names);
    }
    if (names.empty()) return;
    CheckGlThread("DeleteQueue::Drain");
    for (const auto& [kind, name] : names) {
        switch (kind) {
            case Kind::Buffer:
                glDeleteBuffers(1, &name);
                break;
            case Kind::VertexArray:
                glDeleteVertexArrays(1, &name);
                break;
            case Kind::Texture:
                glDeleteTextures(1, &name);
                break;
            case Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &name);
                break;
            case Kind::Framebuffer:
                glDeleteFramebuffers(1, &name);
                break;
            case Kind::Program:
                glDeleteProgram(name);
                break;
        }
        if (deleted) deleted(kind, name);
    }
}

GlBuffer::~GlBuffer() {
    // Names are deleted in the order they were queued, so the vertex array goes before the buffer
    // it refers to.
    queue->Push(DeleteQueue::Kind::VertexArray, vertexArray);
    queue->Push(DeleteQueue::Kind::Buffer, name);
}

GlTexture::~GlTexture() {
    queue->Push(DeleteQueue::Kind::Framebuffer, framebuffer);
    queue->Push(DeleteQueue::Kind::Texture, name);
}

GlRenderbuffer::~GlRenderbuffer() {
    queue->Push(DeleteQueue::Kind::Renderbuffer, name);
}

namespace {

// Assigning the slot destroys the old object, whose destructor queues its GL names. The new object
// still has name 0, and `created` tells the caller to generate one and fill it completely.
template <typename T>
T* Current(std::unique_ptr<BackendObject>& slot, uint64_t device,
           const std::shared_ptr<DeleteQueue>& queue, bool& created) {
    auto* object = dynamic_cast<T*>(slot.get());
    created = false;
    if (object == nullptr || object->device != device) {
        auto fresh = std::make_unique<T>(device, queue);
        object = fresh.get();
        slot = std::move(fresh);
        created = true;
    }
    return object;
}

}  // namespace

GlBuffer* UploadedBuffer(DeviceBuffer& buffer, uint64_t device) {
    BackendObject* object = buffer.backend.get();
    // GlBuffer is final, so comparing exact types accepts the same objects as a dynamic_cast
    // would, and the static_cast below is valid.
    if (object == nullptr || typeid(*object) != typeid(GlBuffer)) return nullptr;
    auto* gl = static_cast<GlBuffer*>(object);
    return gl->device == device && !buffer.Shadow().HasChanges() ? gl : nullptr;
}

GlBuffer* EnsureBuffer(DeviceBuffer& buffer, GLenum target, uint64_t device,
                       const std::shared_ptr<DeleteQueue>& queue) {
    bool created = false;
    auto* object = Current<GlBuffer>(buffer.backend, device, queue, created);
    if (created) glGenBuffers(1, &object->name);
    // For GL_ELEMENT_ARRAY_BUFFER the binding belongs to the vertex array bound at this moment, so
    // this call changes that array.
    glBindBuffer(target, object->name);
    const GLenum usage = (buffer.Usage() & kUsageDynamic) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const size_t size = buffer.Size();
    // Reserves the full size first, because glBufferSubData can only write into storage that
    // exists.
    if (created) glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, usage);
    buffer.Shadow().TakeChanges(created, [&](const uint8_t* data, size_t begin, size_t end) {
        if (begin == 0 && end == size) {
            // A whole rewrite orphans the old storage instead of waiting for draws that read it.
            glBufferData(target, static_cast<GLsizeiptr>(size), data, usage);
        } else {
            // `data` is the start of the whole copy, not of the change. With a size of 1000 and a
            // change of 200 to 300, this writes 100 bytes at offset 200, read from data + 200.
            glBufferSubData(target, static_cast<GLintptr>(begin),
                            static_cast<GLsizeiptr>(end - begin), data + begin);
        }
    });
    return object;
}

GLuint EnsureTexture(DeviceTexture& texture, uint64_t device,
                     const std::shared_ptr<DeleteQueue>& queue) {
    bool created = false;
    auto* object = Current<GlTexture>(texture.backend, device, queue, created);
    const SurfaceDesc& desc = texture.Desc();
    // No alpha channel for X8R8G8B8, so sampling reads alpha 1 and blending never writes it.
    const GLint internal = desc.format == SurfaceFormat::A8R8G8B8 ? GL_RGBA8 : GL_RGB8;
    if (created) {
        glGenTextures(1, &object->name);
        glBindTexture(GL_TEXTURE_2D, object->name);
        // Only level 0 is ever filled. Without this limit a mipmapping filter, which is GL's
        // default, would find the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        // The null pointer reserves storage without pixels. The format pair reads each pixel as a
        // 32-bit word with alpha on top: 0xFF102030 is red 10, green 20, blue 30 in hex.
        glTexImage2D(GL_TEXTURE_2D, 0, internal, desc.width, desc.height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    } else {
        glBindTexture(GL_TEXTURE_2D, object->name);
    }
    // A render target gets its content from drawing, so nothing is uploaded to it.
    if (!texture.IsRenderTarget()) {
        if (created && texture.Shadow().Size() == 0) {
            Log(LogLevel::Warning, "a %dx%d picture drawn on another device has no pixels left",
                desc.width, desc.height);
        }
        bool uploaded = false;
        // The changed range is ignored: any change uploads the whole picture again.
        texture.Shadow().TakeChanges(created, [&](const uint8_t* data, size_t, size_t) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.width, desc.height, GL_BGRA,
                            GL_UNSIGNED_INT_8_8_8_8_REV, data);
            uploaded = true;
        });
        // The context keeps its copy across resets, so a picture needs no second one.
        if (uploaded && !texture.KeepsCpuCopy()) texture.Shadow().Release();
    }
    return object->name;
}

GLuint EnsureRenderbuffer(DeviceSurface& surface, uint64_t device,
                          const std::shared_ptr<DeleteQueue>& queue) {
    bool created = false;
    auto* object = Current<GlRenderbuffer>(surface.backend, device, queue, created);
    // There is no CPU copy to refresh from, so an existing renderbuffer is returned as it is and,
    // unlike in EnsureTexture, is not bound.
    if (created) {
        glGenRenderbuffers(1, &object->name);
        glBindRenderbuffer(GL_RENDERBUFFER, object->name);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, surface.Desc().width,
                              surface.Desc().height);
    }
    return object->name;
}

}  // namespace platform::gl
