// A property bound to a member variable: setting the name converts the text into the variable,
// reading it converts the variable's current value. The variable must outlive the binding.
#pragma once

#include "core/properties/property_value.h"

template <class T>
class PropertyValueModifier : public PropertyValue {
public:
    explicit PropertyValueModifier(T* member) : m_member(member) {}

    void Set(const std::string& text) override { *m_member = PropertyText<T>::Read(text); }
    void Get(std::string& out) override { PropertyText<T>::Write(*m_member, out); }

private:
    T* m_member;
};
