// A tree as one line of text, for tables of documents and their expected trees:
// name(attribute=value ...)'text'[child child]
#pragma once

#include <string>

#include "core/xml/xml_node.h"

namespace testing_support {

inline std::string DescribeXml(const cXmlNode& node) {
    std::string out = node.name.str();
    if (const cXmlNode* attribute = node.GetFirstAttribute()) {
        out += '(';
        for (; attribute; attribute = attribute->GetNext()) {
            out += attribute->name + "=" + attribute->value;
            if (attribute->GetNext()) out += ' ';
        }
        out += ')';
    }
    if (!node.value.empty()) out += "'" + node.value + "'";
    if (const cXmlNode* child = node.GetFirstChild()) {
        out += '[';
        for (; child; child = child->GetNext()) {
            out += DescribeXml(*child);
            if (child->GetNext()) out += ' ';
        }
        out += ']';
    }
    return out;
}

}  // namespace testing_support
