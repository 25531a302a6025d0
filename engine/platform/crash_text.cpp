/*
 * Builds report text in the object's own fixed array. The string, hexadecimal and decimal
 * appenders all end in one bounded copy loop, which keeps the text terminated and drops what does
 * not fit. Each returns the object, so calls can be chained.
 */
#include "platform/crash_text.h"

namespace platform {

void CrashText::Clear() {
    m_size = 0;
    m_text[0] = '\0';
}

CrashText& CrashText::Append(const char* text) {
    if (!text) text = "(null)";
    size_t length = 0;
    while (text[length] != '\0') ++length;
    return Append(text, length);
}

CrashText& CrashText::Append(const char* text, size_t length) {
    // Stops at kCapacity; the array has one byte more, so the terminator below always has room.
    for (size_t i = 0; i < length && m_size < kCapacity; ++i) m_text[m_size++] = text[i];
    m_text[m_size] = '\0';
    return *this;
}

CrashText& CrashText::AppendChar(char c) {
    return Append(&c, 1);
}

CrashText& CrashText::AppendRepeated(char c, size_t count) {
    for (size_t i = 0; i < count; ++i) AppendChar(c);
    return *this;
}

CrashText& CrashText::AppendHex(uint64_t value, int digits) {
    // A 64-bit value has at most 16 hexadecimal digits. They come out lowest first and are
    // appended backwards.
    char reversed[16];
    int count = 0;
    do {
        reversed[count++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (int i = count; i < digits; ++i) AppendChar('0');
    while (count > 0) AppendChar(reversed[--count]);
    return *this;
}

CrashText& CrashText::AppendDecimal(int64_t value, int digits) {
    // Work on the magnitude as unsigned so the most negative value needs no special case.
    uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) AppendChar('-');
    // For -5 with 3 digits, count is 1, so two zeros follow the sign: "-005".
    for (int i = count; i < digits; ++i) AppendChar('0');
    while (count > 0) AppendChar(reversed[--count]);
    return *this;
}

const char* CrashBaseName(const char* path) {
    if (!path) return "";
    const char* base = path;
    for (const char* p = path; *p != '\0'; ++p) {
        // A path that ends in a slash gives an empty name.
        if (*p == '/') base = p + 1;
    }
    return base;
}

}  // namespace platform
