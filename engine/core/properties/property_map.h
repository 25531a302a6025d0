// A set of named properties (the configuration and every scene object carry one). Names are
// exact, case-sensitive byte strings; looking a name up creates its entry. Used by one thread
// at a time.
#pragma once

#include <map>
#include <string>

#include "core/delegate.h"
#include "core/properties/property_entry.h"
#include "core/types.h"

class PropertyMap {
public:
    template <class T>
    using Accessor = SharedPtr<cDelegate<T*>>;

    // The entry of `name`, created empty when missing.
    PropertyEntry& operator[](const std::string& name) { return m_entries[name]; }

    void BindInt(const std::string& name, int* member);
    void BindBool(const std::string& name, bool* member);

    void BindStringWithDelegates(const std::string& name, Accessor<std::string> getter,
                                 Accessor<std::string> setter);
    void BindIntWithDelegates(const std::string& name, Accessor<int> getter, Accessor<int> setter);
    void BindBoolWithDelegates(const std::string& name, Accessor<bool> getter,
                               Accessor<bool> setter);
    void BindFloatWithDelegates(const std::string& name, Accessor<float> getter,
                                Accessor<float> setter);
    void BindWStringWithDelegates(const std::string& name, Accessor<WString> getter,
                                  Accessor<WString> setter);

private:
    std::map<std::string, PropertyEntry> m_entries;
};
