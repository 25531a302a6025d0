#include "core/xml/xml_convert.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace xml_convert {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0';
}

// True when nothing but blanks (after a byte-order mark) or markup is in the text; a file of
// only a declaration or comments then loads as an empty document.
bool OnlyMarkup(const char* text, size_t size) {
    size_t at = size >= 3 && text[0] == '\xEF' && text[1] == '\xBB' && text[2] == '\xBF' ? 3 : 0;
    while (at < size && IsBlank(text[at])) ++at;
    return at == size || text[at] == '<';
}

// Appends one piece of text; `decode` applies the text entities (CDATA keeps its bytes).
void AppendText(const char* text, bool decode, std::string& out) {
    if (decode && out.empty()) {
        out.assign(text);
        DecodeText(out);
    } else if (decode && std::strchr(text, '&')) {
        std::string piece(text);
        DecodeText(piece);
        out += piece;
    } else {
        out.append(text);
    }
}

// Sets an attribute's value; the entity passes only run on values that hold an '&'.
void AssignAttribute(const char* text, std::string& value) {
    value.assign(text);
    if (std::memchr(value.data(), '&', value.size())) DecodeAttribute(value);
}

// Removes bytes 0 to 32 from both ends without a new allocation.
void TrimInPlace(std::string& text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t end = text.size();
    while (end > 0 && blank(text[end - 1])) --end;
    size_t begin = 0;
    while (begin < end && blank(text[begin])) ++begin;
    text.erase(end);
    text.erase(0, begin);
}

bool Convert(const pugi::xml_node& source, cXmlNode& target, int depth, std::string& error,
             ptrdiff_t& errorOffset) {
    if (depth > kMaxDepth) {
        error = "elements nested too deeply";
        errorOffset = source.offset_debug();
        return false;
    }
    for (pugi::xml_attribute attribute = source.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        AssignAttribute(attribute.value(), target.AddAttribute(attribute.name())->value);
    }
    const char* leadingText = source.value();
    if (*leadingText) AppendText(leadingText, true, target.value);
    for (pugi::xml_node child = source.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_element) {
            cXmlNode* node = new cXmlNode(child.name());
            target.AddChildNode(node);
            if (!Convert(child, *node, depth + 1, error, errorOffset)) return false;
        } else if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            AppendText(child.value(), type == pugi::node_pcdata, target.value);
        }
    }
    if (!target.value.empty()) TrimInPlace(target.value);
    return true;
}

// Replaces `entity` by `replacement` as if each first occurrence were replaced again and again
// until none is left ("&amp;amp;" -> "&"), in one pass over the text: bytes are moved down,
// and whenever the bytes kept so far end with the entity, it is replaced there. That can only
// happen right after the entity's last byte was kept, so the bytes move in runs up to each
// such byte. An entity cannot overlap itself, so the result is the same, and a hostile value
// made of entities costs linear time. The replacement is never longer than the entity, so the
// text is rewritten in place.
void ReplaceEntity(std::string& text, std::string_view entity, std::string_view replacement) {
    char* bytes = text.data();
    const size_t size = text.size();
    size_t read = std::string_view(bytes, size).find(entity);
    if (read == std::string_view::npos) return;
    const size_t length = entity.size();
    const char last = entity.back();
    size_t kept = read;
    while (read < size) {
        const void* stop = std::memchr(bytes + read, last, size - read);
        const size_t end = stop ? size_t(static_cast<const char*>(stop) - bytes) + 1 : size;
        std::memmove(bytes + kept, bytes + read, end - read);
        kept += end - read;
        read = end;
        if (stop && kept >= length &&
            std::memcmp(bytes + kept - length, entity.data(), length) == 0) {
            kept -= length;
            std::memcpy(bytes + kept, replacement.data(), replacement.size());
            kept += replacement.size();
        }
    }
    text.resize(kept);
}

constexpr std::string_view kAmp = "&amp;";
constexpr std::string_view kQuot = "&quot;";
constexpr std::string_view kLineFeed = "&#xA;";
constexpr std::string_view kReturn = "&#xD;";

// The entities found in the text, one bit each in the order above.
unsigned EntitiesIn(const std::string& text) {
    unsigned found = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while ((at = static_cast<const char*>(std::memchr(at, '&', size_t(end - at))))) {
        const std::string_view rest(at, size_t(end - at));
        if (rest.starts_with(kAmp)) found |= 1;
        if (rest.starts_with(kQuot)) found |= 2;
        if (rest.starts_with(kLineFeed)) found |= 4;
        if (rest.starts_with(kReturn)) found |= 8;
        ++at;
    }
    return found;
}

// "&quot;" and, with `returns`, "&#xD;" replaced in one pass. Neither replacement can form or
// cut another entity, so where the text holds no "&amp;" and no "&#xA;" (whose replacements
// can) this is what the separate passes give.
void ReplaceQuotesAndReturns(std::string& text, bool returns) {
    char* bytes = text.data();
    const size_t size = text.size();
    size_t kept = 0;
    for (size_t read = 0; read < size;) {
        const std::string_view rest(bytes + read, size - read);
        if (bytes[read] != '&') {
            bytes[kept++] = bytes[read++];
        } else if (rest.starts_with(kQuot)) {
            bytes[kept++] = '"';
            read += kQuot.size();
        } else if (returns && rest.starts_with(kReturn)) {
            bytes[kept++] = '\n';
            read += kReturn.size();
        } else {
            bytes[kept++] = bytes[read++];
        }
    }
    text.resize(kept);
}

}  // namespace

void DecodeText(std::string& text) {
    const unsigned found = EntitiesIn(text);
    if (found & 1) {
        ReplaceEntity(text, kAmp, "&");
        ReplaceEntity(text, kQuot, "\"");
    } else if (found & 2) {
        ReplaceQuotesAndReturns(text, false);
    }
}

void DecodeAttribute(std::string& text) {
    const unsigned found = EntitiesIn(text);
    if (found & (1 | 4)) {
        ReplaceEntity(text, kAmp, "&");
        ReplaceEntity(text, kQuot, "\"");
        ReplaceEntity(text, kLineFeed, "");
        ReplaceEntity(text, kReturn, "\n");
    } else if (found) {
        ReplaceQuotesAndReturns(text, true);
    }
}

void AppendEscaped(const std::string& text, std::string& out) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '\n':
                out += "&#xD;&#xA;";
                break;
            case '\r':
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

bool Accepts(const pugi::xml_parse_result& result, const char* text, size_t size,
             std::string& error) {
    error = result.description();
    const ptrdiff_t offset = result.offset;
    switch (result.status) {
        case pugi::status_ok:
            return true;
        case pugi::status_no_document_element:
            return OnlyMarkup(text, size);
        case pugi::status_end_element_mismatch: {
            const bool strayClosingTag = offset >= 2 && offset <= ptrdiff_t(size) &&
                                         text[offset - 2] == '<' && text[offset - 1] == '/';
            if (strayClosingTag) error = "closing tag does not match the open element";
            return !strayClosingTag;
        }
        default:
            return offset + 1 >= ptrdiff_t(size);
    }
}

bool ToTree(const pugi::xml_document& parsed, cXmlNode& top, std::string& error,
            ptrdiff_t& errorOffset) {
    for (const pugi::xml_node& element : parsed.children()) {
        if (element.type() != pugi::node_element) continue;
        top.name = element.name();
        if (!Convert(element, top, 1, error, errorOffset)) return false;
    }
    return true;
}

Place PlaceOf(const char* text, size_t size, ptrdiff_t offset) {
    const size_t end = std::min(size, size_t(std::max<ptrdiff_t>(offset, 0)));
    Place place{1, 1};
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

void WriteElement(const cXmlNode& element, const std::string& indent, std::string& out) {
    out += indent;
    out += '<';
    out += element.name;
    for (const cXmlNode* attribute = element.GetFirstAttribute(); attribute;
         attribute = attribute->GetNext()) {
        out += ' ';
        out += attribute->name;
        out += "=\"";
        AppendEscaped(attribute->value, out);
        out += '"';
    }
    const cXmlNode* child = element.GetFirstChild();
    if (!child && element.value.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    AppendEscaped(element.value, out);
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

}  // namespace xml_convert
