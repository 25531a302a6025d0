/*
 * Gives strings their own heap copies and swaps and joins them. Duplicate makes the copy and Adopt
 * records it as owned, so an allocation or length failure comes before the string has changed.
 */
#include "core/xml/xml_string.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

cXmlString& cXmlString::operator=(const cXmlString& other) {
    if (this != &other) *this = other.view();
    return *this;
}

cXmlString& cXmlString::operator=(std::string_view text) {
    // The text may be part of this string: copy before letting go.
    std::unique_ptr<char[]> copy = text.empty() ? nullptr : Duplicate(text);
    // Duplicate may throw, and up to here the old text is still in place.
    Release();
    if (copy) Adopt(copy.release(), text.size());
    return *this;
}

std::unique_ptr<char[]> cXmlString::Duplicate(std::string_view text) {
    if (text.size() > kMaxSize) throw std::length_error("XML text too long");
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

void cXmlString::Adopt(char* copy, size_t size) noexcept {
    m_data = copy;
    // The complement of kMaxSize is the top bit alone, which marks the copy as owned: 5 bytes give
    // 0x80000005.
    m_bits = uint32_t(size) | ~uint32_t(kMaxSize);
}

void cXmlString::Copy(std::string_view text) {
    // Adopt does not free what the string held, so Copy is only for a string that owns nothing.
    Adopt(Duplicate(text).release(), text.size());
}

void swap(cXmlString& a, cXmlString& b) noexcept {
    // Borrowed text is copied first, so neither side takes over a pointer into a document.
    // MakeOwned is noexcept: running out of memory here ends the program.
    a.MakeOwned();
    b.MakeOwned();
    // Packed fields do not bind to the references std::swap takes.
    const char* data = a.m_data;
    const uint32_t bits = a.m_bits;
    a.m_data = b.m_data;
    a.m_bits = b.m_bits;
    b.m_data = data;
    b.m_bits = bits;
}

std::string operator+(const std::string& a, const cXmlString& b) {
    std::string joined = a;
    return joined.append(b.view());
}

std::string operator+(const cXmlString& a, const std::string& b) {
    return a.str().append(b);
}

std::string operator+(const char* a, const cXmlString& b) {
    return std::string(a).append(b.view());
}

std::string operator+(const cXmlString& a, const char* b) {
    return a.str().append(b);
}

std::ostream& operator<<(std::ostream& out, const cXmlString& text) {
    return out << text.view();
}
