/*
 * Converts between UTF-8 bytes and UTF-16 code units, formats into a fixed buffer and edits byte
 * strings. Decoding hands each sequence that starts at 0x80 or above to DecodeOne, and encoding
 * passes each unit to AppendUtf8. Neither direction reports failure: bad input becomes
 * kReplacement and the loop moves on. The forms that return a string wrap those that fill the
 * caller's.
 */
#include "core/strings.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}
bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Decodes one sequence starting at text[pos] (not a zero byte); returns the bytes consumed.
size_t DecodeOne(const std::string& text, size_t pos, char16_t& unit) {
    // Reads past the end as 0, which is no continuation byte, so a sequence cut short by the end
    // of the text fails the same checks as a broken one.
    const auto at = [&](size_t i) -> unsigned char {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned char lead = at(pos);
    unit = kReplacement;
    if (lead < 0x80) {
        unit = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        if (!IsContinuation(at(pos + 1))) return 1;
        // C3 A9 gives 0xC0 from the lead, once the mask has dropped its marker bits, and 0x29 from
        // the second byte: 0xE9.
        const char16_t value = static_cast<char16_t>(((lead << 6) & 0x7FF) | (at(pos + 1) & 0x3F));
        if (value >= 0x80) unit = value;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        if (!IsContinuation(at(pos + 1))) return 1;
        if (!IsContinuation(at(pos + 2))) return 2;
        const char16_t value = static_cast<char16_t>(
            ((lead & 0x0F) << 12) | ((at(pos + 1) << 6) & 0xFFF) | (at(pos + 2) & 0x3F));
        // ED A0 80 passes as 0xD800. Surrogates are let through so that a pair written by
        // WideToUtf8 as two three-byte forms comes back intact.
        if (value >= 0x800) unit = value;
        return 3;
    }
    // A stray continuation byte or a lead from 0xF0 up consumes only itself, so F0 9F 98 80 gives
    // four replacement units.
    return 1;
}

void AppendUtf8(char16_t unit, std::string& out) {
    if (unit < 0x80) {
        out += static_cast<char>(unit);
    } else if (unit < 0x800) {
        out += static_cast<char>(0xC0 | (unit >> 6));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (unit >> 12));
        out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    }
}

// Expects text[i] to be a surrogate; a unit that is not high is taken as low. In high, high, low
// only the first is unpaired.
bool IsPairedSurrogate(const WString& text, size_t i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit)) return i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    return i > 0 && IsHighSurrogate(text[i - 1]);
}

}  // namespace

void Utf8ToWide(const std::string& text, WString& out) {
    out.clear();
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (byte == 0) break;
        if (byte < 0x80) {
            out.push_back(byte);
            ++pos;
            continue;
        }
        char16_t unit;
        pos += DecodeOne(text, pos, unit);
        out.push_back(unit);
    }
}

WString Utf8ToWide(const std::string& text) {
    WString out;
    Utf8ToWide(text, out);
    return out;
}

void WideToUtf8(const WString& text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        AppendUtf8(IsSurrogate(unit) && !IsPairedSurrogate(text, i) ? kReplacement : unit, out);
    }
}

std::string WideToUtf8(const WString& text) {
    std::string out;
    WideToUtf8(text, out);
    return out;
}

int FormatString(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, kFormatBufferSize, format, args);
    va_end(args);
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf returns the length the whole output needed, so 300 is reported as 255, the
    // characters that fit before the zero.
    return written < kFormatBufferSize ? written : kFormatBufferSize - 1;
}

void TrimString(std::string& text) {
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
    // and would be trimmed as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    size_t begin = 0;
    while (begin < end && isBlank(text[begin])) ++begin;
    text = text.substr(begin, end - begin);
}

void ReplaceAll(std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty() || replacement.find(search) != std::string::npos) return;
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search)) {
        text.replace(at, search.size(), replacement);
    }
}

std::string ToLower(const std::string& text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}
