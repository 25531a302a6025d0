// The layout cXmlDocument::Save writes: one element per line, children indented by a tab,
// text right after the start tag, no line feed after the last closing tag.
#pragma once

#include <string>

#include "core/xml/xml_node.h"

namespace xml_writer {

// Appends the element at `indent` with its attributes and children.
void WriteElement(const cXmlNode& element, const std::string& indent, std::string& out);

}  // namespace xml_writer
