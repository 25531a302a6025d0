// The two halves of cXmlDocument's work: turning the tokenizer's tree into cXmlNode elements
// with the entity rules of our files, and writing a tree back in our exact layout.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "core/xml/xml_node.h"

namespace xml_convert {

// Values keep their bytes: no line-end or blank conversion, and only the entities our files
// use are decoded, by DecodeText and DecodeAttribute. Text that opens an element is kept in
// the element itself, which saves the tokenizer a node per text element.
constexpr unsigned kParseFlags = pugi::parse_cdata | pugi::parse_embed_pcdata;

// Deeper documents are refused: destroying and writing trees recurses once per level.
constexpr int kMaxDepth = 1000;

// Text content: "&amp;" and "&quot;". Other entities stay as written.
void DecodeText(std::string& text);
// Attribute values also drop "&#xA;" and turn "&#xD;" into a line feed, so the writer's
// "&#xD;&#xA;" reads back as one line feed.
void DecodeAttribute(std::string& text);
// '&', '"' and line feeds escaped, carriage returns dropped; '<' and '>' stay.
void AppendEscaped(const std::string& text, std::string& out);

// Whether a parse result stands. `text` is the input as it was before parsing. A file cut
// short (an error at its very end) stands with what was read; a closing tag that closes no
// open element, or text where markup belongs, does not.
bool Accepts(const pugi::xml_parse_result& result, const char* text, size_t size,
             std::string& error);

// Builds the tree under `top`: the top element's name, attributes, text and children. A
// second top-level element renames the top node and adds its content to it. False (with
// `error` and the place in `errorOffset`) for a document nested deeper than kMaxDepth.
bool ToTree(const pugi::xml_document& parsed, cXmlNode& top, std::string& error,
            ptrdiff_t& errorOffset);

struct Place {
    int line;
    int column;
};
Place PlaceOf(const char* text, size_t size, ptrdiff_t offset);

// Appends the element at `indent` with its attributes and children.
void WriteElement(const cXmlNode& element, const std::string& indent, std::string& out);

}  // namespace xml_convert
