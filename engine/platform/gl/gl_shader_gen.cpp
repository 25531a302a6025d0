/*
 * Builds GLSL source text from a pipeline key by appending strings; no GL call is made here. Both
 * generators walk the same active stages and ask StageSamples the same question, so each v_tcN the
 * vertex shader writes has its matching input in the fragment shader. The fragment program carries
 * a running value `cur` from stage to stage, rewritten by the expressions that Operation and Arg
 * supply.
 */
#include "platform/gl/gl_shader_gen.h"

#include <string>

namespace platform::gl {
namespace {

bool UsesTexture(uint32_t arg) {
    return arg == kTaTexture;
}

// An argument other than diffuse, texture or factor reads `cur`, the result of the stage before.
// The swizzle (".rgb" or ".a") lets one helper serve both halves of a stage.
std::string Arg(uint32_t arg, const char* swizzle) {
    const char* name = "cur";
    switch (arg) {
        case kTaDiffuse:
            name = "v_diffuse";
            break;
        case kTaTexture:
            name = "tex";
            break;
        case kTaTFactor:
            name = "u_tfactor";
            break;
        default:
            break;
    }
    return std::string(name) + swizzle;
}

// The colour or alpha operation of one stage as a GLSL expression.
std::string Operation(uint32_t op, uint32_t arg1, uint32_t arg2, const char* swizzle) {
    const std::string a = Arg(arg1, swizzle), b = Arg(arg2, swizzle);
    switch (op) {
        case kTopSelectArg1:
            return a;
        case kTopSelectArg2:
            return b;
        case kTopModulate:
            return a + " * " + b;
        // Doubling can leave 0..1: 0.8 and 0.9 give 1.44, clamped to 1.0 before the next stage
        // reads it.
        case kTopModulate2x:
            return "clamp(2.0 * " + a + " * " + b + ", 0.0, 1.0)";
        case kTopAdd:
            return "clamp(" + a + " + " + b + ", 0.0, 1.0)";
        default:
            return std::string("cur") + swizzle;  // disabled alpha passes through
    }
}

// The returned text uses the names `a` and `r`, which GenerateFragmentShader declares just before
// the test. An unlisted function lets every fragment pass.
const char* Compare(uint32_t func) {
    switch (func) {
        case kCmpNever:
            return "false";
        case kCmpLess:
            return "a < r";
        case kCmpEqual:
            return "a == r";
        case kCmpLessEqual:
            return "a <= r";
        case kCmpGreater:
            return "a > r";
        case kCmpNotEqual:
            return "a != r";
        case kCmpGreaterEqual:
            return "a >= r";
        default:
            return "true";
    }
}

}  // namespace

// Alpha arguments count only while the alpha operation is enabled, because Operation ignores them
// otherwise. A texture argument that a select operation leaves unused still counts, which costs a
// fetch but keeps both shaders in agreement.
bool StageSamples(const PipelineKey& key, int stage) {
    return UsesTexture(key.Stage(stage, StageState::ColorArg1)) ||
           UsesTexture(key.Stage(stage, StageState::ColorArg2)) ||
           (key.Stage(stage, StageState::AlphaOp) != kTopDisable &&
            (UsesTexture(key.Stage(stage, StageState::AlphaArg1)) ||
             UsesTexture(key.Stage(stage, StageState::AlphaArg2))));
}

std::string GenerateVertexShader(const PipelineKey& key) {
    // The literal locations 0 and 2 must stay equal to kAttribPosition and kAttribDiffuse, which
    // the vertex setup shares.
    std::string s =
        "#version 330 core\n"
        "layout(location = 0) in vec3 a_position;\n"
        "layout(location = 2) in vec4 a_diffuse;\n"
        "uniform mat4 u_wvp;\n"
        "uniform float u_flip;\n"
        "out vec4 v_diffuse;\n";
    // Clip distances are outputs the rasteriser carries for every vertex: only programs drawn
    // with planes enabled write them.
    if (key.Clips()) {
        s += "uniform mat4 u_world;\n"
             "uniform vec4 u_clip[4];\n"
             "out float gl_ClipDistance[4];\n";
    }
    const int stages = key.ActiveStages();
    // Stages may share a coordinate set, and GLSL rejects a second declaration of the same input.
    // With stages 0 and 1 both on set 0, a_tc0 is declared once at location 3, while v_tc0 and
    // v_tc1 are separate outputs. A set index must be below 8.
    bool setDeclared[8] = {};
    for (int stage = 0; stage < stages; ++stage) {
        if (!StageSamples(key, stage)) continue;
        const uint32_t set = key.Stage(stage, StageState::TexCoordIndex);
        if (!setDeclared[set]) {
            s += "layout(location = " + std::to_string(kAttribTexCoord0 + set) + ") in vec4 a_tc" +
                 std::to_string(set) + ";\n";
            setDeclared[set] = true;
        }
        if (key.Stage(stage, StageState::TextureTransformFlags) != kTtffDisable) {
            s += "uniform mat4 u_texm" + std::to_string(stage) + ";\n";
        }
        s += "out vec2 v_tc" + std::to_string(stage) + ";\n";
    }
    s += "void main() {\n"
         "    vec4 p = vec4(a_position, 1.0);\n";
    if (key.Clips()) {
        s += "    vec4 w = u_world * p;\n"
             "    for (int i = 0; i < 4; ++i) gl_ClipDistance[i] = dot(w, u_clip[i]);\n";
    }
    // Depth arrives as 0..w and GL clips to -w..w, so z becomes 2z - w: after the divide 0 maps to
    // -1, 0.5 to 0 and 1 to 1.
    s += "    gl_Position = u_wvp * p;\n"
         "    gl_Position.y *= u_flip;\n"
         "    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n"
         "    v_diffuse = a_diffuse;\n";
    for (int stage = 0; stage < stages; ++stage) {
        if (!StageSamples(key, stage)) continue;
        const std::string n = std::to_string(stage);
        const std::string tc = "a_tc" + std::to_string(key.Stage(stage, StageState::TexCoordIndex));
        if (key.Stage(stage, StageState::TextureTransformFlags) != kTtffDisable) {
            // Two-component sets enter as (u, v, 1, 0): the third row holds the 2-D offset.
            s += "    v_tc" + n + " = (u_texm" + n + " * vec4(" + tc + ".xy, 1.0, 0.0)).xy;\n";
        } else {
            s += "    v_tc" + n + " = " + tc + ".xy;\n";
        }
    }
    s += "}\n";
    return s;
}

std::string GenerateFragmentShader(const PipelineKey& key) {
    std::string s =
        "#version 330 core\n"
        "in vec4 v_diffuse;\n"
        "uniform vec4 u_tfactor;\n"
        "uniform float u_alpharef;\n"
        "out vec4 o_color;\n";
    const int stages = key.ActiveStages();
    for (int stage = 0; stage < stages; ++stage) {
        if (!StageSamples(key, stage)) continue;
        const std::string n = std::to_string(stage);
        s += "in vec2 v_tc" + n + ";\nuniform sampler2D u_tex" + n + ";\n";
    }
    // Starting from the diffuse colour means that a key without active stages draws plain vertex
    // colour.
    s += "void main() {\n    vec4 cur = v_diffuse;\n    vec4 tex;\n";
    for (int stage = 0; stage < stages; ++stage) {
        const std::string n = std::to_string(stage);
        if (StageSamples(key, stage)) s += "    tex = texture(u_tex" + n + ", v_tc" + n + ");\n";
        const std::string color = Operation(key.Stage(stage, StageState::ColorOp),
                                            key.Stage(stage, StageState::ColorArg1),
                                            key.Stage(stage, StageState::ColorArg2), ".rgb");
        const std::string alpha = Operation(key.Stage(stage, StageState::AlphaOp),
                                            key.Stage(stage, StageState::AlphaArg1),
                                            key.Stage(stage, StageState::AlphaArg2), ".a");
        // Colour and alpha are assigned together, so both expressions read the previous stage's
        // `cur`; two separate assignments would let the second see a half-updated value.
        s += "    cur = vec4(" + color + ", " + alpha + ");\n";
    }
    if (key.AlphaTest()) {
        // Alpha is rounded to a whole step of 0..255 so that equality tests are exact: 0.5 becomes
        // floor(128.0) = 128. The u_alpharef uniform must therefore be on the 0..255 scale too.
        s += "    float a = floor(cur.a * 255.0 + 0.5), r = u_alpharef;\n";
        s += std::string("    if (!(") + Compare(key.AlphaFunc()) + ")) discard;\n";
    }
    s += "    o_color = cur;\n}\n";
    return s;
}

}  // namespace platform::gl
