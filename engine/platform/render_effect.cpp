/*
 * Works out which named parameters an effect's sources use and stores the values to feed them. The
 * constructor searches all passes once, so Declares is a plain lookup afterwards. Matrix
 * parameters share one array, and MatrixSlot translates between the enum and that array for both
 * writing and reading.
 */
#include "platform/render_effect.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {
namespace {

// Indexed by EffectParameter, so the order must match the enum.
constexpr const char* kNames[kEffectParameterCount] = {
    "g_Texture0",       "g_Texture1",       "g_Texture2",       "g_Texture3",
    "g_TextureOffset0", "g_TextureOffset1", "g_TextureOffset2", "g_TextureOffset3",
    "g_Color",          "g_World",          "g_WorldViewProj"};

// The cast matters: isalnum is undefined for negative char values.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Matches whole words only. Otherwise "g_World" would be found inside "g_WorldViewProj"; here the
// following 'V' rejects that hit and the search moves on.
bool ContainsWord(const std::string& text, const char* word) {
    const size_t length = std::strlen(word);
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsWordChar(text[at - 1]);
        const bool endsWord = at + length == text.size() || !IsWordChar(text[at + length]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// Maps to the layout of m_matrices: TextureOffset2 is 6 - 4 = 2, while Color gives 4 and Texture3
// gives -1, both outside the stages and so -1.
int MatrixSlot(EffectParameter parameter) {
    switch (parameter) {
        case EffectParameter::World:
            return 4;
        case EffectParameter::WorldViewProj:
            return 5;
        default: {
            const int stage = static_cast<int>(parameter) -
                              static_cast<int>(EffectParameter::TextureOffset0);
            return stage >= 0 && stage < kEffectStages ? stage : -1;
        }
    }
}

}  // namespace

const char* EffectParameterName(EffectParameter parameter) {
    const int index = static_cast<int>(parameter);
    return index >= 0 && index < kEffectParameterCount ? kNames[index] : "";
}

DeviceEffect::DeviceEffect(std::vector<EffectPassSource> passes) : m_passes(std::move(passes)) {
    for (int i = 0; i < kEffectParameterCount; ++i) {
        m_declared[i] = std::any_of(m_passes.begin(), m_passes.end(), [&](const auto& pass) {
            return ContainsWord(pass.vertex, kNames[i]) || ContainsWord(pass.fragment, kNames[i]);
        });
    }
    // Matrices start as identity, so a parameter that is never set leaves coordinates unchanged.
    for (auto& matrix : m_matrices) {
        matrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    }
}

void DeviceEffect::SetTexture(int stage, const std::shared_ptr<DeviceTexture>& texture) {
    if (stage >= 0 && stage < kEffectStages) m_textures[stage] = texture;
}

void DeviceEffect::SetMatrix(EffectParameter parameter, const float matrix[16]) {
    const int slot = MatrixSlot(parameter);
    if (slot >= 0) std::copy(matrix, matrix + 16, m_matrices[slot].begin());
}

// Null for parameters that are not matrices. The pointer refers to the effect's own storage, so a
// later SetMatrix changes what it shows.
const float* DeviceEffect::Matrix(EffectParameter parameter) const {
    const int slot = MatrixSlot(parameter);
    return slot >= 0 ? m_matrices[slot].data() : nullptr;
}

void DeviceEffect::SetColor(const float argb[4]) {
    std::copy(argb, argb + 4, m_color.begin());
}

}  // namespace platform
