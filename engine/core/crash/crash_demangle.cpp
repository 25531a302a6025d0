/*
 * Turns a mangled name into a readable one in a single pass from left to right.
 * AppendDemangledName checks the prefix and hands the rest to AppendName, which tells a plain name
 * from a nested one and takes its parts from a NameReader, the cursor that the steps share. There
 * is no backtracking: once a part cannot be read, false travels up and the whole name is refused.
 */
#include "core/crash/crash_demangle.h"

#include <cstddef>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class NameReader {
public:
    explicit NameReader(const char* text) : m_text(text) {}

    // <source-name> ::= <length> <identifier>
    bool ReadSourceName(const char*& name, size_t& length) {
        if (!IsDigit(*m_text)) return false;
        length = 0;
        while (IsDigit(*m_text)) {
            length = length * 10 + static_cast<size_t>(*m_text++ - '0');
            // Checked after each digit, so a long run of digits cannot overflow `length`.
            if (length > 4096) return false;
        }
        // The length comes from the text itself, so it is checked against the terminator first:
        // "9Bar" is refused instead of being read past its end.
        for (size_t i = 0; i < length; ++i) {
            if (m_text[i] == '\0') return false;
        }
        name = m_text;
        m_text += length;
        return true;
    }

    // Skips a template argument list "I ... E", nested lists and names included.
    bool SkipTemplateArgs() {
        // Callers stand on the 'I', so the first pass raises the depth to 1. In "IiLi5EE" the
        // literal is stepped over together with its own 'E', and the last 'E' brings the depth
        // back to 0.
        int depth = 0;
        do {
            const char c = *m_text;
            if (c == '\0') return false;
            if (IsDigit(c)) {
                const char* ignoredName;
                size_t ignoredLength;
                if (!ReadSourceName(ignoredName, ignoredLength)) return false;
                continue;
            }
            if (c == 'L') {
                // A literal such as "Li5E": its digits are a value, not a name's length.
                while (*m_text != '\0' && *m_text != 'E') ++m_text;
                if (*m_text == '\0') return false;
                ++m_text;
                continue;
            }
            if (c == 'I' || c == 'N' || c == 'X' || c == 'J') ++depth;
            if (c == 'E') --depth;
            ++m_text;
        } while (depth > 0);
        return true;
    }

    // Moves the cursor only on a full match. A text shorter than the prefix fails at its
    // terminator, so the comparison stays inside the string.
    bool Consume(const char* prefix) {
        size_t i = 0;
        while (prefix[i] != '\0') {
            if (m_text[i] != prefix[i]) return false;
            ++i;
        }
        m_text += i;
        return true;
    }

    char Peek() const { return *m_text; }
    // Has no end check: call it only after Peek has shown something other than the terminator.
    void Skip() { ++m_text; }

private:
    const char* m_text;
};

// One component of a nested name, appended to `out`; `last` remembers the previous source
// name for constructors and destructors.
bool AppendComponent(NameReader& reader, CrashText& out, const char*& last, size_t& lastLength) {
    if (reader.Consume("St")) {
        out.Append("std");
        return true;
    }
    if (reader.Peek() == 'C' || reader.Peek() == 'D') {
        const bool destructor = reader.Peek() == 'D';
        reader.Skip();
        if (reader.Peek() == 'I') reader.Skip();  // inheriting constructor
        // The digit selects a constructor or destructor variant and is not shown. Without an
        // earlier source name there is nothing to repeat, so the name is refused.
        if (!IsDigit(reader.Peek()) || !last) return false;
        reader.Skip();
        if (destructor) out.AppendChar('~');
        out.Append(last, lastLength);
        return true;
    }
    if (!reader.ReadSourceName(last, lastLength)) return false;
    out.Append(last, lastLength);
    return true;
}

// Reads "N4game4cFoo3BarEv" as "game::cFoo::Bar" and stops after the 'E', which leaves the
// parameter types unread. On failure `out` may already hold part of the name.
bool AppendName(NameReader& reader, CrashText& out) {
    const char* last = nullptr;
    size_t lastLength = 0;
    if (!reader.Consume("N")) {
        reader.Consume("L");
        if (reader.Consume("St")) out.Append("std::");
        if (!reader.ReadSourceName(last, lastLength)) return false;
        out.Append(last, lastLength);
        if (reader.Peek() == 'I') {
            if (!reader.SkipTemplateArgs()) return false;
            out.Append("<...>");
        }
        return true;
    }
    while (reader.Peek() == 'r' || reader.Peek() == 'V' || reader.Peek() == 'K') reader.Skip();
    if (reader.Peek() == 'R' || reader.Peek() == 'O') reader.Skip();
    bool first = true;
    while (!reader.Consume("E")) {
        if (reader.Peek() == 'I') {
            if (first || !reader.SkipTemplateArgs()) return false;
            out.Append("<...>");
            continue;
        }
        if (!first) out.Append("::");
        reader.Consume("L");
        if (!AppendComponent(reader, out, last, lastLength)) return false;
        first = false;
    }
    // "NE" has no component at all and is refused.
    return !first;
}

}  // namespace

bool AppendDemangledName(CrashText& out, const char* mangled) {
    if (!mangled || mangled[0] != '_' || mangled[1] != 'Z') return false;
    // AppendName can fail halfway, so it fills a local buffer and `out` is touched only on
    // success.
    CrashText name;
    NameReader reader(mangled + 2);
    if (!AppendName(reader, name)) return false;
    out.Append(name.c_str(), name.size());
    return true;
}
