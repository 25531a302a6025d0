/*
 * Changes the OpenGL state of the current context at random and puts nothing back, as other code
 * sharing the context might. The constructor makes the objects it binds, and Disturb passes one
 * seeded generator through the helpers, so a seed repeats its choices when it starts from the same
 * state. BindElements and PointPositions fill buffers for the caller as well as for Disturb. The
 * context must be current from construction to destruction.
 */
#include "platform/support/gl_foreign.h"

#include <epoxy/gl.h>

#include <random>

#include "platform/gl/gl_compile.h"

namespace platform::gl {
namespace {

// Attribute 0 goes through as clip coordinates, so the program has no uniforms to set.
const char kVertex[] =
    "#version 330 core\n"
    "layout(location = 0) in vec3 a_position;\n"
    "void main() { gl_Position = vec4(a_position, 1.0); }\n";
const char kFragment[] =
    "#version 330 core\n"
    "out vec4 o_color;\n"
    "void main() { o_color = vec4(1.0, 0.0, 1.0, 1.0); }\n";

const GLenum kBlends[] = {GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
const GLenum kCompares[] = {GL_NEVER, GL_GREATER, GL_EQUAL, GL_ALWAYS};
const GLenum kEquations[] = {GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MAX};

template <typename T, size_t N>
T Pick(std::mt19937& random, const T (&values)[N]) {
    return values[random() % N];
}

// One of 256 even steps from 0 to 1, both included: 51 gives 0.2.
float Unit(std::mt19937& random) {
    return static_cast<float>(random() % 256) / 255.0f;
}

void ChangeUnits(std::mt19937& random, GLuint texture, GLuint sampler) {
    for (int unit = 0; unit < 4; ++unit) {
        if (random() % 2 == 0) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint bound = 0;
        // The query answers for the active unit, which is why the unit is selected first.
        glGetIntegerv(GL_SAMPLER_BINDING, &bound);
        // The sampler found may belong to someone else. Its parameters live in the object, so
        // binding it again later does not bring the old ones back. The second random number is
        // drawn only when a sampler is bound, which makes later choices depend on the state found.
        if (bound != 0 && random() % 2 == 0) {
            glSamplerParameteri(static_cast<GLuint>(bound), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glSamplerParameteri(static_cast<GLuint>(bound), GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(unit, random() % 2 ? sampler : 0);
    }
    glActiveTexture(GL_TEXTURE0 + random() % 4);
}

void ChangeFixedStates(std::mt19937& random) {
    random() % 2 ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendFunc(Pick(random, kBlends), Pick(random, kBlends));
    if (random() % 2) glBlendEquation(Pick(random, kEquations));
    random() % 2 ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthFunc(Pick(random, kCompares));
    glDepthMask(random() % 2 ? GL_TRUE : GL_FALSE);
    // The far value can fall below 0.5, which reverses the range; OpenGL allows that.
    glDepthRange(0.5, Unit(random));
    random() % 2 ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    glCullFace(random() % 2 ? GL_FRONT : GL_FRONT_AND_BACK);
    glFrontFace(random() % 2 ? GL_CW : GL_CCW);
    for (int plane = 0; plane < 4; ++plane) {
        random() % 2 ? glEnable(GL_CLIP_DISTANCE0 + plane) : glDisable(GL_CLIP_DISTANCE0 + plane);
    }
    glViewport(static_cast<GLint>(random() % 16), static_cast<GLint>(random() % 16), 7, 5);
}

// A choice not taken here leaves the setting as it was, unlike the switches in ChangeFixedStates,
// which are set either way. The scissor box and the colour mask also limit glClear: with this box
// a clear reaches 3 by 4 pixels from (1, 2).
void ChangeMasks(std::mt19937& random) {
    if (random() % 2) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(1, 2, 3, 4);
    }
    if (random() % 2) glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, static_cast<GLboolean>(random() % 2));
    if (random() % 2) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NEVER, 1, 0xff);
    }
}

}  // namespace

ForeignGl::ForeignGl() {
    m_program = BuildProgram(kVertex, kFragment, "foreign program");
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_elements);
    glGenBuffers(1, &m_positions);
    glGenBuffers(1, &m_unpack);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, m_unpack);
    glBufferData(GL_PIXEL_UNPACK_BUFFER, 64, nullptr, GL_STREAM_DRAW);
    // While an unpack buffer is bound, glTexImage2D takes its pointer as an offset into that
    // buffer, so it is unbound before the upload below.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Read as alpha, red, green, blue, the texels form a checkerboard of magenta and green.
    const uint32_t magenta[4] = {0xffff00ff, 0xff00ff00, 0xff00ff00, 0xffff00ff};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 magenta);
    glGenSamplers(1, &m_sampler);
    glSamplerParameteri(m_sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(m_sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    glGenVertexArrays(1, &m_array);
}

ForeignGl::~ForeignGl() {
    glDeleteVertexArrays(1, &m_array);
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteSamplers(1, &m_sampler);
    glDeleteTextures(1, &m_texture);
    const GLuint buffers[] = {m_vertices, m_elements, m_positions, m_unpack};
    glDeleteBuffers(4, buffers);
    if (m_program) glDeleteProgram(m_program);
}

void ForeignGl::BindElements(const std::vector<uint16_t>& indices) {
    // The element binding is part of the bound vertex array, so this replaces the index buffer of
    // whichever array is current.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_elements);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
}

void ForeignGl::PointPositions(const std::vector<float>& xyz) {
    glBindBuffer(GL_ARRAY_BUFFER, m_positions);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(xyz.size() * 4), xyz.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call, so the binding
    // above must come first. The stride of 12 is three floats of 4 bytes.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
}

void ForeignGl::Disturb(uint32_t seed) {
    std::mt19937 random(seed);
    if (random() % 2) BindElements({0, 0, 0, 1, 1, 1});
    if (random() % 2) PointPositions({0, 0, 0, 0, 0, 0, 0, 0, 0});
    if (random() % 2) glDisableVertexAttribArray(2 + random() % 3);
    for (GLuint attribute = 1; attribute < 6; ++attribute) {
        // These constant values are what a shader reads where an attribute's array is disabled.
        if (random() % 2) glVertexAttrib4f(attribute, Unit(random), Unit(random), 0.5f, 0.5f);
    }
    glUseProgram(random() % 2 ? m_program : 0);
    ChangeUnits(random, m_texture, m_sampler);
    ChangeFixedStates(random);
    ChangeMasks(random);
    if (random() % 2) glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    // Row length and alignment act together on later uploads: with 4-byte pixels, 3 per row make
    // 12 bytes, which an alignment of 8 rounds up to 16.
    if (random() % 2) glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
    if (random() % 2) glPixelStorei(GL_PACK_ALIGNMENT, 8);
    if (random() % 2) glBindBuffer(GL_PIXEL_UNPACK_BUFFER, m_unpack);
    if (random() % 2) glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // The array is switched last, so the attribute and element changes above land in the one that
    // was bound on entry, and m_array receives only the element buffer bound here.
    if (random() % 2) {
        glBindVertexArray(m_array);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_elements);
    }
}

}  // namespace platform::gl
