/*
 * Flattens nested XML groups into the chapter, section and phrase table and answers lookups from
 * it. LoadTexts picks the holders, chapters and sections, ReadSection collects the phrases, and
 * PrepareText turns each into wide text. GetText only splits the id and leaves the search to
 * GetPhrase.
 */
#include "core/text/text_manager.h"

#include "core/strings.h"

namespace {

// Lookups return references, so a miss needs an object that outlives the call.
const WString& EmptyText() {
    static const WString empty;
    return empty;
}

// A "&#xD;&#xA;" pair ends as one line feed: the first half becomes the break and the second is
// dropped. A lone "&#xA;" therefore vanishes.
WString PrepareText(std::string text) {
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "&#xD;", "\n");
    ReplaceAll(text, "&#xA;", "");
    return Utf8ToWide(text);
}

}  // namespace

cTextManager::cTextManager() = default;

cTextManager::~cTextManager() {
    m_table.clear();
}

const WString& cTextManager::GetText(const std::string& id) const {
    const TextId parts = SplitTextId(id);
    return GetPhrase(parts.chapter, parts.section, parts.phrase);
}

const WString& cTextManager::GetPhrase(const std::string& chapter, const std::string& section,
                                       const std::string& phrase) const {
    // find, unlike operator[], adds no empty entries for unknown ids.
    const auto c = m_table.find(chapter);
    if (c == m_table.end()) return EmptyText();
    const auto s = c->second.find(section);
    if (s == c->second.end()) return EmptyText();
    const auto p = s->second.find(phrase);
    return p == s->second.end() ? EmptyText() : p->second;
}

void cTextManager::LoadTexts(const ResourceHandle<cXmlResource>& document) {
    if (document) LoadTexts(document->GetDocument());
}

void cTextManager::LoadTexts(cXmlDocument& document) {
    cXmlNode* top = document.GetRoot().FindChild("group");
    // A document without the outer group holds no texts.
    if (!top) return;
    for (cXmlNode* holder = top->GetFirstChild(); holder; holder = holder->GetNext()) {
        if (GetAttribute(*holder, "name", "") != "texts") continue;
        for (cXmlNode* chapter = holder->GetFirstChild(); chapter; chapter = chapter->GetNext()) {
            if (chapter->name != "group") continue;
            // operator[] reuses a chapter loaded earlier, which is what merges documents. The
            // reference stays good while sections are added, since map nodes do not move.
            TextChapter& sections = m_table[GetAttribute(*chapter, "name", "default")];
            for (cXmlNode* section = chapter->GetFirstChild(); section;
                 section = section->GetNext()) {
                if (section->name != "group") continue;
                ReadSection(section, sections[GetAttribute(*section, "name", "default")]);
            }
        }
    }
}

void cTextManager::ReadSection(cXmlNode* group, TextSection& section) {
    for (cXmlNode* child = group->GetFirstChild(); child; child = child->GetNext()) {
        if (child->name == "phrase") {
            section[GetAttribute(*child, "name", "def")] =
                PrepareText(GetAttribute(*child, "text", "def"));
        } else if (child->name == "group") {
            // A nested group adds to the same section and its own name is ignored, so of two
            // phrases with one name the later in document order wins.
            ReadSection(child, section);
        }
    }
}
