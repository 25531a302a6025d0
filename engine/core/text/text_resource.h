// Resource type "text_resource": a text table declared in a resource list (chapter, section and
// phrase elements) and stored in packs in the compiled text-table form.
#pragma once

#include "core/resources/resource.h"
#include "core/text/text_table.h"

class cTextResource : public cTypedResource<cTextResource> {
public:
    using cTypedResource::cTypedResource;

    // Reads the compiled form from the source unless the table is filled already.
    bool Load() override;
    // The table stays in memory.
    bool Unload() override { return true; }
    void WriteData(cStream& out) override;
    void InitFromXml(cXmlNode* element) override;
    const char* GetTypeName() override { return "text_resource"; }

    const TextTable& GetTable() const { return m_table; }

private:
    TextTable m_table;
};

// Registers the resource type "text_resource"; a start-up step, before any group is loaded.
void RegisterTextResourceType();
