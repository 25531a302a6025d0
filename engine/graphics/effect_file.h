// Our shader effect file ("fx"): XML whose first "technique" element holds "pass" elements,
// each with a "vertex" and a "fragment" element whose text is the GLSL source, with "<" and "&"
// written as "&lt;" and "&amp;" as in any XML text.
//
//   <effect><technique name="main"><pass>
//     <vertex>#version 330 core ... void main() { ... }</vertex>
//     <fragment> ... </fragment>
//   </pass></technique></effect>
//
// The sources see the engine's parameters as uniforms: sampler2D g_Texture0..3, mat4
// g_TextureOffset0..3 (the texture matrices: (m * vec4(uv, 1, 0)).xy), vec4 g_Color (alpha,
// red, green, blue in x, y, z, w), mat4 g_World and g_WorldViewProj (gl_Position =
// g_WorldViewProj * vec4(position, 1)). Vertex inputs sit at fixed locations: 0 position,
// 1 normal, 2 diffuse colour, 3 and up the texture coordinate sets. Depth is written in 0..1.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render_effect.h"

// False with the reason when the bytes hold no technique with at least one complete pass.
bool ParseEffectFile(std::span<const uint8_t> bytes, std::vector<platform::EffectPassSource>& out,
                     std::string& error);
