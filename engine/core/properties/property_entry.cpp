/*
 * Passes text to and from whichever value object stands behind a name, falling back to a plain
 * store.
 */
#include "core/properties/property_entry.h"

void PropertyEntry::SetValue(const std::string& text) {
    if (!m_value) m_value.Reset(new PropertyValueStore);
    m_value->Set(text);
}

const std::string& PropertyEntry::GetValue() {
    if (m_value) m_value->Get(m_cache);
    return m_cache;
}

void PropertyEntry::Bind(SharedPtr<PropertyValue> value) {
    if (!m_value) {
        m_value = value;
        return;
    }
    // Read first, while the old object is still attached.
    const std::string text = GetValue();
    m_value = value;
    SetValue(text);
}
