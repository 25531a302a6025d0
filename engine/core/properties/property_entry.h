// The value of one name in a PropertyMap: a shared value object (none until the name is set or
// bound) and the text it last read. Binding over text already there writes that text into the
// new value, so a configured setting reaches a service's variable the moment the service binds.
#pragma once

#include <string>

#include "core/properties/property_value.h"
#include "core/shared_ptr.h"

class PropertyEntry {
public:
    // Stores the text, as plain text when nothing is bound to the name yet.
    void SetValue(const std::string& text);

    // The current text; empty for a name never set or bound.
    const std::string& GetValue();

    // Makes `value` the object behind the name, passing it the text the name held.
    void Bind(SharedPtr<PropertyValue> value);

    bool HasValue() const { return static_cast<bool>(m_value); }

private:
    SharedPtr<PropertyValue> m_value;
    std::string m_cache;
};
