// The entities of our XML files, read and written so that whatever the program writes reads
// back equal. Each entity is decoded once, left to right: "&amp;amp;" reads as "&amp;".
//
// Attribute values decode "&amp;", "&quot;", "&#xD;" (a line feed) and "&#xA;" (nothing), so
// the writer's "&#xD;&#xA;" is one line feed. Text content decodes the same and also "&lt;",
// and "&#0;" to "&#32;" (that byte), which the writer uses for blanks at the ends of a text
// that reading would trim. Every other entity stays as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace xml_entities {

// Decode `size` bytes in place and return the new size (never larger).
size_t DecodeAttribute(char* text, size_t size);
size_t DecodeText(char* text, size_t size);

// Append the escaped form: '&', '"' and line feeds in both; in texts also '<', and blanks at
// either end. Carriage returns and other bytes are written as they are.
void AppendAttribute(std::string_view value, std::string& out);
void AppendText(std::string_view text, std::string& out);

}  // namespace xml_entities
