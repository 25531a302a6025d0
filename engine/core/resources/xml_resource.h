// Resource type "xml": a parsed XML document. Once parsed it stays in memory until exit.
#pragma once

#include "core/resources/resource.h"
#include "core/xml/xml_document.h"

class cXmlResource : public cTypedResource<cXmlResource> {
public:
    static constexpr const char* kLookupWord = "xml";

    using cTypedResource::cTypedResource;

    bool Load() override;
    bool Unload() override { return true; }
    const char* GetTypeName() override { return "xml"; }

    cXmlDocument& GetDocument() { return m_document; }

private:
    cXmlDocument m_document{"default"};
};
