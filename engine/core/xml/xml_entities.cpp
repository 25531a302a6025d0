#include "core/xml/xml_entities.h"

#include <string>

#include "core/xml/xml_scan.h"

namespace xml_entities {
namespace {

constexpr std::string_view kAmp = "&amp;";
constexpr std::string_view kQuot = "&quot;";
constexpr std::string_view kLess = "&lt;";
constexpr std::string_view kReturn = "&#xD;";
constexpr std::string_view kLineFeed = "&#xA;";
constexpr char kLineEnd[] = "&#xD;&#xA;";

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// "&#N;" for N from 0 to 32 at the start of `rest`: its byte, and its length in `length`.
bool BlankReference(std::string_view rest, char& byte, size_t& length) {
    if (rest.size() < 4 || rest[1] != '#') return false;
    int number = 0;
    size_t at = 2;
    for (; at < rest.size() && at < 4 && rest[at] >= '0' && rest[at] <= '9'; ++at)
        number = number * 10 + (rest[at] - '0');
    if (at == 2 || at >= rest.size() || rest[at] != ';' || number > 32) return false;
    byte = char(number);
    length = at + 1;
    return true;
}

// The entity at the start of `rest` (which starts with '&'): how many bytes it takes, or 0
// for an ampersand that starts no entity, and the byte it stands for in `byte` unless it
// stands for nothing (`none`). The byte after the ampersand picks the one entity it can be.
size_t Entity(std::string_view rest, bool text, char& byte, bool& none) {
    none = false;
    if (rest.size() < 2) return 0;
    switch (rest[1]) {
        case 'a':
            byte = '&';
            return rest.starts_with(kAmp) ? kAmp.size() : 0;
        case 'q':
            byte = '"';
            return rest.starts_with(kQuot) ? kQuot.size() : 0;
        case 'l':
            byte = '<';
            return text && rest.starts_with(kLess) ? kLess.size() : 0;
        case '#': {
            if (rest.starts_with(kReturn)) {
                byte = '\n';
                return kReturn.size();
            }
            if (rest.starts_with(kLineFeed)) {
                none = true;
                return kLineFeed.size();
            }
            size_t length = 0;
            return text && BlankReference(rest, byte, length) ? length : 0;
        }
        default:
            return 0;
    }
}

// Values are short and entities few: the plain bytes between them move one by one rather
// than through a library call per piece.
size_t Decode(char* bytes, size_t size, bool text) {
    char* const end = bytes + size;
    char* read = xml_scan::Find(bytes, end, '&', '&');
    char* kept = read;
    while (read < end) {
        char byte = 0;
        bool none = false;
        const size_t length = Entity({read, size_t(end - read)}, text, byte, none);
        if (length == 0) {
            *kept++ = *read++;
        } else {
            if (!none) *kept++ = byte;
            read += length;
        }
        char* const next = xml_scan::Find(read, end, '&', '&');
        while (read < next) *kept++ = *read++;
    }
    return size_t(kept - bytes);
}

void AppendEscapedByte(char c, bool text, std::string& out) {
    switch (c) {
        case '&':
            out += kAmp;
            break;
        case '"':
            out += kQuot;
            break;
        case '\n':
            out += kLineEnd;
            break;
        case '<':
            if (text) {
                out += kLess;
                break;
            }
            [[fallthrough]];
        default:
            out += c;
    }
}

}  // namespace

size_t DecodeAttribute(char* text, size_t size) {
    return Decode(text, size, false);
}

size_t DecodeText(char* text, size_t size) {
    return Decode(text, size, true);
}

void AppendAttribute(std::string_view value, std::string& out) {
    for (char c : value) AppendEscapedByte(c, false, out);
}

void AppendText(std::string_view text, std::string& out) {
    size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) --end;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if ((at < begin || at >= end) && c != '\n') {
            out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ';';
        } else {
            AppendEscapedByte(c, true, out);
        }
    }
}

}  // namespace xml_entities
