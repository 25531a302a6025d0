/*
 * Fills a text table either from XML elements, through InitFromXml, or from the compiled bytes of
 * its source, through Load. WriteData writes the form that Load reads back.
 */
#include "core/text/text_resource.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "core/strings.h"
#include "core/xml/xml_document.h"

bool cTextResource::Load() {
    // ReadTextTable clears its target, so without this check Load would discard what InitFromXml
    // had filled in. A table that is still empty is read again on each call.
    if (!m_table.empty()) return true;
    cMemoryStream bytes;
    // An unreadable or empty source leaves the table empty without a warning; only damaged bytes
    // are logged. Load succeeds in each case.
    if (GetSource().ReadAll(bytes) && bytes.GetSize() > 0 && !ReadTextTable(bytes, m_table)) {
        LOG_WARNING("text table %s is damaged; what was read before the damage is kept",
                    GetName().c_str());
    }
    return true;
}

void cTextResource::WriteData(cStream& out) {
    WriteTextTable(out, m_table);
}

void cTextResource::InitFromXml(cXmlNode* element) {
    for (cXmlNode* chapter = element->GetFirstChild(); chapter; chapter = chapter->GetNext()) {
        if (chapter->name != "chapter") continue;
        // Repeated chapters and sections merge here and a repeated phrase keeps its last text,
        // while the compiled form keeps the first of two equal sections.
        TextChapter& sections = m_table[GetAttribute(*chapter, "name", "default")];
        for (cXmlNode* section = chapter->GetFirstChild(); section; section = section->GetNext()) {
            if (section->name != "section") continue;
            TextSection& phrases = sections[GetAttribute(*section, "name", "default")];
            for (cXmlNode* phrase = section->GetFirstChild(); phrase; phrase = phrase->GetNext()) {
                if (phrase->name != "phrase") continue;
                std::string text = GetAttribute(*phrase, "text", "def");
                ReplaceAll(text, "\\n", "\n");
                phrases[GetAttribute(*phrase, "name", "def")] = Utf8ToWide(text);
            }
        }
    }
}

void RegisterTextResourceType() {
    cResourceManager::Instance()->RegisterType("text_resource", CreateResourceOf<cTextResource>);
}
