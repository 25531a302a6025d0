// Compiling and linking GLSL, shared by the generated fixed-function programs and the shader
// effects. Failures are logged with the driver's message, naming `what`. GL thread only.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform::gl {

// 0 when the source does not compile.
GLuint CompileShader(GLenum type, const std::string& source, const std::string& what);
// 0 when the two do not link; the shaders stay for the caller to delete.
GLuint LinkProgram(GLuint vertex, GLuint fragment, const std::string& what);
// Both stages compiled and linked; the shaders are deleted again.
GLuint BuildProgram(const std::string& vertex, const std::string& fragment,
                    const std::string& what);

}  // namespace platform::gl
