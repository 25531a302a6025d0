/*
 * Wraps a variable's address or a getter/setter pair in a value object and hands it to the named
 * entry. Binding also moves text: whatever the entry already held is written through the new
 * object before the call returns, so the variable or the receiver of the setter must be ready by
 * then.
 */
#include "core/properties/property_map.h"

#include "core/properties/property_value_delegate.h"
#include "core/properties/property_value_modifier.h"

namespace {

// T follows from the pointer and picks the text conversion.
template <class T>
SharedPtr<PropertyValue> MakeModifier(T* member) {
    return SharedPtr<PropertyValue>(new PropertyValueModifier<T>(member));
}

template <class T>
SharedPtr<PropertyValue> MakeDelegates(PropertyMap::Accessor<T> getter,
                                       PropertyMap::Accessor<T> setter) {
    return SharedPtr<PropertyValue>(new PropertyValueDelegate<T>(getter, setter));
}

}  // namespace

// With "7" set under the name earlier, the entry reads "7" from its old object, attaches this one
// and leaves 7 in *member; a name never set or bound leaves *member alone.
void PropertyMap::BindInt(const std::string& name, int* member) {
    (*this)[name].Bind(MakeModifier(member));
}

void PropertyMap::BindBool(const std::string& name, bool* member) {
    (*this)[name].Bind(MakeModifier(member));
}

void PropertyMap::BindStringWithDelegates(const std::string& name, Accessor<std::string> getter,
                                          Accessor<std::string> setter) {
    (*this)[name].Bind(MakeDelegates(getter, setter));
}

void PropertyMap::BindIntWithDelegates(const std::string& name, Accessor<int> getter,
                                       Accessor<int> setter) {
    (*this)[name].Bind(MakeDelegates(getter, setter));
}

void PropertyMap::BindBoolWithDelegates(const std::string& name, Accessor<bool> getter,
                                        Accessor<bool> setter) {
    (*this)[name].Bind(MakeDelegates(getter, setter));
}

void PropertyMap::BindFloatWithDelegates(const std::string& name, Accessor<float> getter,
                                         Accessor<float> setter) {
    (*this)[name].Bind(MakeDelegates(getter, setter));
}

void PropertyMap::BindWStringWithDelegates(const std::string& name, Accessor<WString> getter,
                                           Accessor<WString> setter) {
    (*this)[name].Bind(MakeDelegates(getter, setter));
}
