/*
 * Draws a fixed number of textured quads per frame with one GL call. The constructor prepares what
 * stays the same: program, vertex layout, index list and texture. DrawFrame sets the states it
 * depends on, uploads that frame's vertices, draws and swaps. ForgetGlState passes the request on
 * to an OpenGL device.
 */
#include "platform/support/gl_reference_quads.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <vector>

#include "platform/gl/gl_compile.h"
#include "platform/gl/gl_device.h"
#include "platform/support/gl_support.h"

namespace platform::gl {
namespace {

const char kVertex[] =
    "#version 330 core\n"
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 1) in vec4 a_color;\n"
    "layout(location = 2) in vec2 a_uv;\n"
    "uniform mat4 u_projection;\n"
    "uniform mat4 u_world;\n"
    "out vec4 v_color;\n"
    "out vec2 v_uv;\n"
    "void main() {\n"
    "    gl_Position = u_projection * (u_world * vec4(a_position, 1.0));\n"
    "    v_color = a_color;\n"
    "    v_uv = a_uv;\n"
    "}\n";

const char kFragment[] =
    "#version 330 core\n"
    "in vec4 v_color;\n"
    "in vec2 v_uv;\n"
    "uniform sampler2D u_texture;\n"
    "out vec4 o_color;\n"
    "void main() { o_color = texture(u_texture, v_uv) * v_color; }\n";

// Filtering is stored on the texture itself, as this renderer uses no sampler objects. The caller
// owns the returned name.
GLuint MakeTexture(const uint32_t* pixels, int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 pixels);
    return name;
}

}  // namespace

// The indices are 16 bits wide, which covers up to 16384 quads: the last one then starts at vertex
// 65532 and ends at 65535.
ReferenceQuads::ReferenceQuads(int quadCount, const uint32_t* texture, int width, int height)
    : m_quads(quadCount) {
    m_program = BuildProgram(kVertex, kFragment, "reference quad program");
    if (m_program == 0) return;
    m_projection = glGetUniformLocation(m_program, "u_projection");
    m_world = glGetUniformLocation(m_program, "u_world");
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vertices);
    // The attribute pointers below record this buffer's name, not its storage, so they stay valid
    // when DrawFrame gives the buffer new data.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glEnableVertexAttribArray(0);
    // A vertex is 24 bytes: position at 0, colour at 12, texture coordinates at 16.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 24,
                          reinterpret_cast<const void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<const void*>(16));
    std::vector<uint16_t> indices(static_cast<size_t>(quadCount) * 6);
    for (int quad = 0; quad < quadCount; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2, so the four vertices must go
        // round the edge of the quad. Quad 1 gives 4, 5, 6, 6, 7, 4.
        const uint16_t b = static_cast<uint16_t>(quad * 4);
        const uint16_t six[6] = {
            b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 3), b};
        std::copy(six, six + 6, indices.begin() + quad * 6);
    }
    glGenBuffers(1, &m_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    m_texture = MakeTexture(texture, width, height);
    glBindVertexArray(0);
}

ReferenceQuads::~ReferenceQuads() {
    glDeleteTextures(1, &m_texture);
    glDeleteBuffers(1, &m_indices);
    glDeleteBuffers(1, &m_vertices);
    glDeleteVertexArrays(1, &m_vao);
    if (m_program) glDeleteProgram(m_program);
}

void ReferenceQuads::DrawFrame(const void* vertices, int width, int height, void* window,
                               std::vector<uint32_t>* picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    // Column by column, this maps pixels to clip space as x' = 2x / width - 1 and y' = 1 - 2y /
    // height. With a height of 600, y 0 lands on 1 at the top and y 600 on -1 at the bottom.
    const float projection[16] = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, 1, 0,
                                  -1,           1, 0, 1};
    glUniformMatrix4fv(m_projection, 1, GL_FALSE, projection);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(m_world, 1, GL_FALSE, identity);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // A sampler bound to the unit would take precedence over the filters set in MakeTexture.
    glBindSampler(0, 0);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    // Replaces the whole store each frame, so `vertices` must hold 96 bytes for every quad given
    // to the constructor.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_quads) * 4 * 24, vertices,
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, m_quads * 6, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    // Read before the swap, which leaves the back buffer undefined.
    if (picture) ReadBackBuffer(width, height, *picture);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
    glFinish();
}

void ForgetGlState(RenderDevice& device) {
    // A device of another backend is left alone.
    if (auto* gl = dynamic_cast<GlRenderDevice*>(&device)) gl->ForgetGlState();
}

}  // namespace platform::gl
