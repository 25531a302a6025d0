#include "core/xml/xml_document.h"

#include <algorithm>

#include "core/log.h"
#include "core/xml/xml_reader.h"
#include "core/xml/xml_writer.h"

namespace {

struct Place {
    int line = 1;
    int column = 1;
};

Place PlaceOf(const std::string& text, size_t offset) {
    Place place;
    const size_t end = std::min(offset, text.size());
    for (size_t at = 0; at < end; ++at) {
        if (text[at] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

}  // namespace

cXmlDocument::cXmlDocument(const std::string& rootName) : m_root(rootName) {}

cXmlDocument::cXmlDocument(cStream& input) {
    LoadFile(input);
}

bool cXmlDocument::Load(cStream& input) {
    m_root.DeleteChildren();
    // The root's own name and value may still point into the text of an earlier load.
    m_root.MakeOwned();
    const std::string previousName = m_root.name.str();
    const std::string previousValue = m_root.value.str();
    m_text.reset();

    const int start = input.GetPosition();
    const int size = std::max(input.BytesLeft(), 0);
    std::unique_ptr<char[]> text(new char[size_t(size) + 1]);
    const size_t got = size_t(std::max(input.Read(text.get(), size), 0));
    text[got] = '\0';
    m_root.value = std::string_view();
    cXmlReader reader(text.get(), got);
    // Read in place: text without any element leaves the root's name as it was, so that
    // saving it writes a document that loads again.
    m_cutShort = false;
    m_openAtCut = nullptr;
    if (reader.Read(m_root)) {
        m_text = std::move(text);
        m_cutShort = reader.EndedCutShort();
        m_openAtCut = reader.OpenElement();
        return true;
    }
    m_root.DeleteChildren();
    m_root.name = previousName;
    m_root.value = previousValue;
    // Reading rewrote the text in place; the place of the fault is counted on the bytes as
    // they were.
    std::string pristine(got, '\0');
    input.ReadAt(start, pristine.data(), int(got));
    const Place place = PlaceOf(pristine, reader.ErrorOffset());
    const std::string source = input.GetName();
    LOG_WARNING("XML file %s does not parse at line %d, column %d: %s",
                source.empty() ? "(memory)" : source.c_str(), place.line, place.column,
                reader.Error().c_str());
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
    xml_writer::WriteElement(m_root, "", text);
    return text;
}
