/*
 * Turns GLSL sources into a linked program and returns 0 at the first step that fails.
 * BuildProgram runs CompileShader for each stage, hands both names to LinkProgram and then drops
 * the shaders, so its caller owns just the program.
 */
#include "platform/gl/gl_compile.h"

#include "platform/platform_log.h"

namespace platform::gl {

GLuint CompileShader(GLenum type, const std::string& source, const std::string& what) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled, so an empty driver message prints as an empty string; a message longer than
        // the buffer is cut.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log(LogLevel::Error, "%s: %s shader failed to compile: %s", what.c_str(),
            type == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(GLuint vertex, GLuint fragment, const std::string& what) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program keeps its own executable. A shader still attached would only be marked by
    // glDeleteShader and would live on as long as the program.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log(LogLevel::Error, "%s failed to link: %s", what.c_str(), log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                    const std::string& what) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource, what);
    // Compiled even if the vertex stage failed, so that one run logs the errors of both.
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, what);
    GLuint program = 0;
    if (vertex && fragment) program = LinkProgram(vertex, fragment, what);
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return program;
}

}  // namespace platform::gl
