// Hands the elements of an XML tree to handlers chosen by element name (resource lists and
// font definitions are read this way). Elements without a handler are skipped.
#pragma once

#include <map>
#include <string>

#include "core/delegate.h"
#include "core/xml/xml_document.h"

class XmlHandlerMap {
public:
    using Handler = SharedPtr<cDelegate<cXmlNode*>>;

    // Replaces an earlier handler of that name.
    void SetHandler(const std::string& name, Handler handler);
    void Dispatch(cXmlNode* element) const;
    // `first` and each following sibling.
    void DispatchSiblings(cXmlNode* first) const;
    // Each child of the document's root, in order.
    void DispatchChildren(const cXmlDocument& document) const;

private:
    std::map<std::string, Handler> m_handlers;
};
