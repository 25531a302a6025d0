/*
 * Looks up an element's name among the registered handlers and invokes the match, passing over
 * null elements and null handlers.
 */
#include "core/xml/xml_handler_map.h"

void XmlHandlerMap::SetHandler(const std::string& name, Handler handler) {
    m_handlers[name] = handler;
}

void XmlHandlerMap::Dispatch(cXmlNode* element) const {
    if (!element) return;
    const auto found = m_handlers.find(element->name);
    if (found != m_handlers.end() && found->second) found->second->Invoke(element);
}

void XmlHandlerMap::DispatchSiblings(cXmlNode* first) const {
    // The next sibling is read after the handler returns, so a handler must not delete its
    // element.
    for (cXmlNode* element = first; element; element = element->GetNext()) Dispatch(element);
}

void XmlHandlerMap::DispatchChildren(const cXmlDocument& document) const {
    DispatchSiblings(document.GetRoot().GetFirstChild());
}
