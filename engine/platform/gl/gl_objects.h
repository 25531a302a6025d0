// The GL side of device resources: buffer objects, textures (with a framebuffer for render
// targets) and depth-stencil renderbuffers. They are made and refreshed from the CPU copy at
// first use on the GL thread; when one dies (on any thread) its names go to a queue that the
// device empties on the GL thread.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/render_resources.h"

namespace platform::gl {

class DeleteQueue {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };
    void Push(Kind kind, GLuint name);
    // GL thread only. `deleted` hears of each name after its deletion (the driver may hand it
    // out again from then on).
    void Drain(const std::function<void(Kind, GLuint)>& deleted = {});

private:
    std::mutex m_mutex;
    std::vector<std::pair<Kind, GLuint>> m_names;
};

// Common part: which device made the object, so objects of an older context are rebuilt.
class GlObject : public BackendObject {
public:
    GlObject(uint64_t device, std::shared_ptr<DeleteQueue> queue)
        : device(device), queue(std::move(queue)) {}
    uint64_t device;
    std::shared_ptr<DeleteQueue> queue;
};

// How a vertex stream's attributes lie in its buffer.
struct VertexSetup {
    uint32_t offset = 0, stride = 0, fvf = 0;
    bool operator==(const VertexSetup&) const = default;
};

class GlBuffer final : public GlObject {
public:
    using GlObject::GlObject;
    ~GlBuffer() override;
    GLuint name = 0;
    // Drawn as a vertex stream: the vertex array object whose attributes read this buffer as
    // `setup` says (0 until the first such draw), and the element buffer bound in it. Both
    // hold only while no foreign code ran after `setupEpoch` or `elementsEpoch` (it changes
    // the array it finds bound), and the element buffer only while no buffer was deleted
    // after `elementsEpoch` (the driver may hand out a deleted buffer's name again, while the
    // array still holds the deleted one). The epochs are the device's counts of those events.
    GLuint vertexArray = 0;
    VertexSetup setup;
    uint64_t setupEpoch = 0;
    GLuint elements = 0;
    uint64_t elementsEpoch = 0;
};

class GlTexture : public GlObject {
public:
    using GlObject::GlObject;
    ~GlTexture() override;
    GLuint name = 0;
    GLuint framebuffer = 0;    // render targets: made at first use as a target
    GLuint attachedDepth = 0;  // the renderbuffer attached to the framebuffer now
};

class GlRenderbuffer : public GlObject {
public:
    using GlObject::GlObject;
    ~GlRenderbuffer() override;
    GLuint name = 0;
};

// The buffer's GL object when `device` made it and its CPU copy holds nothing new to upload;
// null otherwise (EnsureBuffer then makes or refreshes it).
GlBuffer* UploadedBuffer(DeviceBuffer& buffer, uint64_t device);

// The buffer's GL object, made or refreshed so that it holds the CPU copy, and bound to
// `target`. GL thread only.
GlBuffer* EnsureBuffer(DeviceBuffer& buffer, GLenum target, uint64_t device,
                       const std::shared_ptr<DeleteQueue>& queue);
// Each returns the GL name, up to date with the CPU copy (0 on failure). GL thread only.
GLuint EnsureTexture(DeviceTexture& texture, uint64_t device,
                     const std::shared_ptr<DeleteQueue>& queue);
GLuint EnsureRenderbuffer(DeviceSurface& surface, uint64_t device,
                          const std::shared_ptr<DeleteQueue>& queue);

}  // namespace platform::gl
