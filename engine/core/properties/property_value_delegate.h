// A property served by a getter and a setter delegate, each taking a pointer to the value.
// Either may be empty: with no setter, setting the name does nothing; with no getter, reading
// it leaves the text as it was (widgets bind write-only properties this way).
#pragma once

#include <utility>

#include "core/delegate.h"
#include "core/properties/property_value.h"

template <class T>
class PropertyValueDelegate : public PropertyValue {
public:
    using Accessor = SharedPtr<cDelegate<T*>>;

    PropertyValueDelegate(Accessor getter, Accessor setter)
        : m_getter(std::move(getter)), m_setter(std::move(setter)) {}

    void Set(const std::string& text) override {
        if (!m_setter) return;
        T value = PropertyText<T>::Read(text);
        m_setter->Invoke(&value);
    }

    void Get(std::string& out) override {
        if (!m_getter) return;
        T value{};
        m_getter->Invoke(&value);
        PropertyText<T>::Write(value, out);
    }

private:
    Accessor m_getter;
    Accessor m_setter;
};
