// The text of a node's name or value. A document read from a file keeps its text in one
// buffer, and its nodes' strings point into it: no copy and no allocation per string. A
// string set by the program holds its own copy. Either way the bytes end in a zero byte, so
// c_str() works, and the string reads like a std::string: compared with strings and string
// literals, converted to std::string, appended to one.
// Only the reader makes a string that points into a document. Copying, moving or swapping
// such a string gives strings that hold their own copies, so whatever a string ends up in
// never points into a document that may go away first.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Twelve bytes, aligned to four, so that a node's name and value take 24 bytes: a document of
// several MiB holds one node per element and attribute, and what they weigh is what loading
// and freeing them cost.
class __attribute__((packed, aligned(4))) cXmlString {
public:
    // Longer texts do not fit the size field.
    static constexpr size_t kMaxSize = (size_t(1) << 31) - 1;

    cXmlString() = default;
    explicit cXmlString(std::string_view text) { Assign(text); }
    explicit cXmlString(const std::string& text) { Assign(text); }
    explicit cXmlString(const char* text) { Assign(text); }
    cXmlString(const cXmlString& other) { Assign(other.view()); }
    cXmlString(cXmlString&& other) noexcept { Take(other); }
    ~cXmlString() {
        if (Owned()) delete[] m_data;
    }

    cXmlString& operator=(const cXmlString& other);
    cXmlString& operator=(cXmlString&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    cXmlString& operator=(std::string_view text);
    cXmlString& operator=(const std::string& text) { return *this = std::string_view(text); }
    cXmlString& operator=(const char* text) { return *this = std::string_view(text); }

    const char* data() const { return m_data; }
    const char* c_str() const { return m_data; }
    size_t size() const { return Size(); }
    size_t length() const { return Size(); }
    bool empty() const { return Size() == 0; }
    const char* begin() const { return m_data; }
    const char* end() const { return m_data + Size(); }
    char operator[](size_t at) const { return m_data[at]; }

    std::string_view view() const { return {m_data, Size()}; }
    std::string str() const { return std::string(m_data, Size()); }
    operator std::string_view() const { return view(); }
    operator std::string() const { return str(); }

    size_t find(std::string_view text, size_t from = 0) const { return view().find(text, from); }
    size_t find(char c, size_t from = 0) const { return view().find(c, from); }
    std::string substr(size_t from, size_t count = std::string::npos) const {
        return std::string(view().substr(from, count));
    }
    bool starts_with(std::string_view text) const { return view().starts_with(text); }
    bool ends_with(std::string_view text) const { return view().ends_with(text); }

    friend bool operator==(const cXmlString& a, std::string_view b) { return a.view() == b; }
    friend std::strong_ordering operator<=>(const cXmlString& a, std::string_view b) {
        return a.view() <=> b;
    }
    friend bool operator==(const cXmlString& a, const cXmlString& b) {
        return a.view() == b.view();
    }

    friend void swap(cXmlString& a, cXmlString& b) noexcept;

    // Holds its own copy from now on.
    void MakeOwned() noexcept {
        if (!Owned()) Take(*this);
    }

private:
    friend class cXmlReader;

    // Points at `size` bytes that stay alive and unchanged for as long as the string, and
    // that are followed by a zero byte.
    void Borrow(const char* data, size_t size) noexcept {
        Release();
        m_data = size ? data : "";
        m_bits = uint32_t(size) & kMaxSize;
    }

    // Empty text holds nothing, and nodes are made with empty names by the thousand.
    void Assign(std::string_view text) {
        if (!text.empty()) Copy(text);
    }
    void Copy(std::string_view text);
    static std::unique_ptr<char[]> Duplicate(std::string_view text);
    // Takes a copy of `size` bytes that Duplicate made.
    void Adopt(char* copy, size_t size) noexcept;
    // A borrowed string is copied; `other` is left empty either way (it may be this string).
    void Take(cXmlString& other) noexcept {
        if (!other.Owned()) {
            const std::string_view text = other.view();
            other.m_data = "";
            other.m_bits = 0;
            Assign(text);
            return;
        }
        m_data = other.m_data;
        m_bits = other.m_bits;
        other.m_data = "";
        other.m_bits = 0;
    }
    void Release() noexcept {
        if (Owned()) delete[] m_data;
        m_data = "";
        m_bits = 0;
    }

    const char* m_data = "";
    // The size, and in the top bit whether the string holds its own copy: one word, always
    // written whole, as bit fields would read and rewrite it at every string loading sets.
    uint32_t m_bits = 0;
    size_t Size() const { return m_bits & kMaxSize; }
    bool Owned() const { return m_bits >> 31; }
};
static_assert(sizeof(cXmlString) == 12);

std::string operator+(const std::string& a, const cXmlString& b);
std::string operator+(const cXmlString& a, const std::string& b);
std::string operator+(const char* a, const cXmlString& b);
std::string operator+(const cXmlString& a, const char* b);
std::ostream& operator<<(std::ostream& out, const cXmlString& text);
