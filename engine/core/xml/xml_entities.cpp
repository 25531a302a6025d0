#include "core/xml/xml_entities.h"

#include <cstring>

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

// The entity at the start of `rest` (which starts with '&'): how many bytes it takes and
// what it stands for; false for an ampersand that starts no entity.
bool Entity(std::string_view rest, bool text, std::string_view& replacement, size_t& length) {
    static constexpr char kBytes[] = "&\"\n<";
    const struct {
        std::string_view entity;
        std::string_view replacement;
        bool textOnly;
    } entities[] = {
        {kAmp, {kBytes, 1}, false},        {kQuot, {kBytes + 1, 1}, false},
        {kReturn, {kBytes + 2, 1}, false}, {kLineFeed, {kBytes, 0}, false},
        {kLess, {kBytes + 3, 1}, true},
    };
    for (const auto& entry : entities) {
        if ((text || !entry.textOnly) && rest.starts_with(entry.entity)) {
            replacement = entry.replacement;
            length = entry.entity.size();
            return true;
        }
    }
    return false;
}

size_t Decode(char* bytes, size_t size, bool text) {
    const void* first = std::memchr(bytes, '&', size);
    if (!first) return size;
    size_t read = size_t(static_cast<const char*>(first) - bytes);
    size_t kept = read;
    while (read < size) {
        const std::string_view rest(bytes + read, size - read);
        std::string_view replacement;
        size_t length = 0;
        char blank = 0;
        if (Entity(rest, text, replacement, length)) {
            std::memcpy(bytes + kept, replacement.data(), replacement.size());
            kept += replacement.size();
            read += length;
        } else if (text && BlankReference(rest, blank, length)) {
            bytes[kept++] = blank;
            read += length;
        } else {
            bytes[kept++] = bytes[read++];
        }
        // Plain bytes up to the next ampersand move in one piece.
        const void* next = std::memchr(bytes + read, '&', size - read);
        const size_t stop = next ? size_t(static_cast<const char*>(next) - bytes) : size;
        std::memmove(bytes + kept, bytes + read, stop - read);
        kept += stop - read;
        read = stop;
    }
    return kept;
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
