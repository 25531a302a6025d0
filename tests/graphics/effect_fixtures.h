// Effect files for the effect tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace effect_fixtures {

// One pass per fragment body; every pass shares a vertex source that transforms by
// g_WorldViewProj and passes the first texture set through g_TextureOffset0.
std::string EffectFile(const std::vector<std::string>& fragmentBodies);
// A pass whose fragment source does not compile.
std::string BrokenEffectFile();
std::vector<uint8_t> Bytes(const std::string& text);

}  // namespace effect_fixtures
