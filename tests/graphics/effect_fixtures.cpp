/*
 * Builds the text of effect files for the shader tests: each fragment body is wrapped in a pass
 * with a common vertex source, and the passes are joined into one technique.
 */
#include "effect_fixtures.h"

namespace effect_fixtures {
namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec2 a_tc0;
uniform mat4 g_WorldViewProj;
uniform mat4 g_TextureOffset0;
out vec2 v_tc;
void main() {
    gl_Position = g_WorldViewProj * vec4(a_position, 1.0);
    v_tc = (g_TextureOffset0 * vec4(a_tc0, 1.0, 0.0)).xy;
}
)";

// The fragment source declares the parameters its body uses, and only those.
std::string Pass(const std::string& fragmentBody) {
    std::string uniforms;
    // A plain substring search decides, so a body only has to mention the name to get the
    // declaration.
    if (fragmentBody.find("g_Texture0") != std::string::npos) {
        uniforms += "uniform sampler2D g_Texture0;\n";
    }
    if (fragmentBody.find("g_Color") != std::string::npos) uniforms += "uniform vec4 g_Color;\n";
    return std::string("<pass><vertex>") + kVertex +
           "</vertex><fragment>#version 330 core\nin vec2 v_tc;\n" + uniforms +
           "out vec4 o_color;\nvoid main() {\n" + fragmentBody + "\n}\n</fragment></pass>";
}

}  // namespace

std::string EffectFile(const std::vector<std::string>& fragmentBodies) {
    // A second, empty technique is appended, so readers of the file also meet one without passes.
    std::string text = "<effect><technique name=\"main\">";
    for (const std::string& body : fragmentBodies) text += Pass(body);
    return text + "</technique><technique name=\"unused\"/></effect>";
}

std::string BrokenEffectFile() {
    // The dangling plus is a GLSL syntax error, while the markup around it stays well formed.
    return EffectFile({"o_color = vec4(1.0) +;"});
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace effect_fixtures
