// A line of text in a fixed buffer, for code that runs inside a signal handler: no allocation,
// no stdio, no locale. Text that does not fit is cut at the buffer's end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

class CrashText {
public:
    static constexpr size_t kCapacity = 1024;

    CrashText() { Clear(); }

    void Clear();
    // A null text appends "(null)", the rendering people know from printf.
    CrashText& Append(const char* text);
    CrashText& Append(const char* text, size_t length);
    CrashText& AppendChar(char c);
    CrashText& AppendRepeated(char c, size_t count);
    // Upper-case hexadecimal, zero-padded to at least `digits` digits.
    CrashText& AppendHex(uint64_t value, int digits);
    // Decimal, zero-padded to at least `digits` digits (the sign comes before the zeros).
    CrashText& AppendDecimal(int64_t value, int digits = 1);

    const char* c_str() const { return m_text; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    char m_text[kCapacity + 1];
    size_t m_size;
};

// The part of a path after its last slash.
const char* CrashBaseName(const char* path);

}  // namespace platform
