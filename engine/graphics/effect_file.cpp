/*
 * Reads a shader effect from XML bytes into pairs of vertex and fragment source, one for each pass
 * of the first technique. The bytes go through a memory stream into an XML document, whose direct
 * children are then searched by name. The output is cleared at the start, and every failure leaves
 * it empty with the reason in the error string.
 */
#include "graphics/effect_file.h"

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"

namespace {

const cXmlNode* FirstChildNamed(const cXmlNode& parent, const char* name) {
    for (const cXmlNode* child = parent.GetFirstChild(); child; child = child->GetNext()) {
        if (child->name == name) return child;
    }
    return nullptr;
}

}  // namespace

bool ParseEffectFile(std::span<const uint8_t> bytes, std::vector<platform::EffectPassSource>& out,
                     std::string& error) {
    out.clear();
    cMemoryStream stream;
    stream.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Rewinds after the write, so that Load starts at the first byte.
    stream.Seek(0, kSeekBegin);
    stream.SetName("effect");
    cXmlDocument document;
    if (!document.Load(stream)) {
        error = "not an XML effect file";
        return false;
    }
    const cXmlNode* technique = FirstChildNamed(document.GetRoot(), "technique");
    if (technique == nullptr) {
        error = "no technique";
        return false;
    }
    for (const cXmlNode* pass = technique->GetFirstChild(); pass; pass = pass->GetNext()) {
        if (pass->name != "pass") continue;
        const cXmlNode* vertex = FirstChildNamed(*pass, "vertex");
        const cXmlNode* fragment = FirstChildNamed(*pass, "fragment");
        if (!vertex || !fragment || vertex->value.empty() || fragment->value.empty()) {
            // The number counts the complete passes before this one, from 0; other elements are
            // not counted.
            error = "pass " + std::to_string(out.size()) + " lacks a vertex or fragment source";
            out.clear();
            return false;
        }
        out.push_back({vertex->value, fragment->value});
    }
    if (out.empty()) {
        error = "the technique has no pass";
        return false;
    }
    return true;
}
