#include "core/xml/xml_string.h"

#include <cstring>
#include <ostream>
#include <utility>

cXmlString& cXmlString::operator=(const cXmlString& other) {
    if (this != &other) *this = other.view();
    return *this;
}

cXmlString& cXmlString::operator=(std::string_view text) {
    // The text may be part of this string: copy before letting go.
    cXmlString copy(text);
    return *this = std::move(copy);
}

void cXmlString::Copy(std::string_view text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    m_data = copy;
    m_size = uint32_t(text.size());
    m_owned = true;
}

void swap(cXmlString& a, cXmlString& b) noexcept {
    a.MakeOwned();
    b.MakeOwned();
    std::swap(a.m_data, b.m_data);
    std::swap(a.m_size, b.m_size);
    std::swap(a.m_owned, b.m_owned);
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
