/*
 * Writes a node and its subtree by recursion, appending to one string, so the call depth follows
 * the depth of the tree.
 */
#include "core/xml/xml_writer.h"

#include "core/xml/xml_entities.h"

namespace xml_writer {

void WriteElement(const cXmlNode& element, const std::string& indent, std::string& out) {
    out += indent;
    out += '<';
    out += element.name;
    for (const cXmlNode* attribute = element.GetFirstAttribute(); attribute;
         attribute = attribute->GetNext()) {
        out += ' ';
        out += attribute->name;
        out += "=\"";
        xml_entities::AppendAttribute(attribute->value, out);
        out += '"';
    }
    const cXmlNode* child = element.GetFirstChild();
    if (!child && element.value.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    // Text comes before the children, whatever their order in memory.
    xml_entities::AppendText(element.value, out);
    // Only an element with children gets its closing tag on a line of its own; otherwise text and
    // both tags share one line.
    if (child) {
        const std::string childIndent = indent + '\t';
        for (; child; child = child->GetNext()) {
            out += '\n';
            WriteElement(*child, childIndent, out);
        }
        out += '\n';
        out += indent;
    }
    out += "</";
    out += element.name;
    out += '>';
}

}  // namespace xml_writer
