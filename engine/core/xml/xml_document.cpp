#include "core/xml/xml_document.h"

#include <algorithm>
#include <memory>
#include <pugixml.hpp>

#include "core/log.h"
#include "core/strings.h"
#include "core/xml/xml_convert.h"

cXmlDocument::cXmlDocument(const std::string& rootName) : m_root(rootName) {}

cXmlDocument::cXmlDocument(cStream& input) {
    LoadFile(input);
}

bool cXmlDocument::Load(cStream& input) {
    m_root.DeleteChildren();
    const int start = input.GetPosition();
    const int size = input.BytesLeft();
    // The tokenizer works in place and needs a terminator after the text.
    std::unique_ptr<char[]> text(new char[size_t(size) + 1]);
    const size_t got = size_t(std::max(input.Read(text.get(), size), 0));
    text[got] = '\0';
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer_inplace(
        text.get(), got + 1, xml_convert::kParseFlags, pugi::encoding_utf8);
    std::string pristine;
    if (result.status != pugi::status_ok) {
        // Parsing in place cut the text into names; judge the error on the bytes as they were.
        pristine.resize(got);
        input.ReadAt(start, pristine.data(), int(got));
    }
    std::string error;
    ptrdiff_t errorOffset = result.offset;
    cXmlNode top;
    if (xml_convert::Accepts(result, pristine.data(), got, error) &&
        xml_convert::ToTree(parsed, top, error, errorOffset)) {
        m_root.Swap(top);
        return true;
    }
    if (pristine.empty()) {
        pristine.resize(got);
        input.ReadAt(start, pristine.data(), int(got));
    }
    const xml_convert::Place place = xml_convert::PlaceOf(pristine.data(), got, errorOffset);
    const std::string source = input.GetName();
    LOG_WARNING("XML file %s does not parse at line %d, column %d: %s",
                source.empty() ? "(memory)" : source.c_str(), place.line, place.column,
                error.c_str());
    return false;
}

bool cXmlDocument::LoadFile(cStream& input) {
    input.Seek(0, kSeekBegin);
    return Load(input);
}

bool cXmlDocument::Save(cStream& output) const {
    const std::string text = ToText();
    output.SetSize(0);
    output.Write(text.data(), int(text.size()));
    return true;
}

std::string cXmlDocument::ToText() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml_convert::WriteElement(m_root, "", text);
    return text;
}
