// Every text the player reads, looked up by id ("chapter\section\phrase"). The table is merged
// from XML documents during start-up and only read afterwards, from any thread, without a lock.
#pragma once

#include <string>

#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/singleton.h"
#include "core/text/text_table.h"

class cXmlNode;

class cTextManager : public Singletone<cTextManager> {
public:
    cTextManager();
    ~cTextManager() override;

    // The text, or one shared empty text when any level is missing (not logged).
    const WString& GetText(const std::string& id) const;
    const WString& GetPhrase(const std::string& chapter, const std::string& section,
                             const std::string& phrase) const;
    // Merges the document's texts; later documents override earlier ones phrase by phrase.
    void LoadTexts(const ResourceHandle<cXmlResource>& document);
    // The same for a document at hand.
    void LoadTexts(cXmlDocument& document);

private:
    void ReadSection(cXmlNode* group, TextSection& section);

    TextTable m_table;
};
