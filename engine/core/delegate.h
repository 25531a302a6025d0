// One-argument callbacks: a bound object and member function, or a free function. They live on
// the heap behind SharedPtr<cDelegate<T>>; two of them are equal when they call the same
// function on the same object, so a listener added twice can be recognised.
#pragma once

#include <array>
#include <cstring>
#include <typeinfo>

#include "core/shared_ptr.h"

// A comparable key for a bound method: the type of the member function pointer and its bytes.
// The empty key stands for "no method" (a free function).
class DelegateMethod {
public:
    DelegateMethod() = default;

    template <class M>
    static DelegateMethod Of(M method) {
        static_assert(sizeof(M) <= kMaxSize, "member function pointer larger than expected");
        DelegateMethod key;
        if (method) {
            key.m_type = &typeid(M);
            std::memcpy(key.m_bytes.data(), &method, sizeof(M));
        }
        return key;
    }

    bool operator==(const DelegateMethod& other) const {
        if (!m_type || !other.m_type) return m_type == other.m_type;
        return *m_type == *other.m_type && m_bytes == other.m_bytes;
    }
    explicit operator bool() const { return m_type != nullptr; }

private:
    static constexpr size_t kMaxSize = 2 * sizeof(void*);

    const std::type_info* m_type = nullptr;
    std::array<unsigned char, kMaxSize> m_bytes{};
};

template <class T>
class cDelegate {
public:
    // The bound target: the object of a member delegate, the function of a function delegate.
    virtual const void* GetObject() const = 0;
    // The bound member function; empty for a function delegate.
    virtual DelegateMethod GetMethod() const = 0;
    virtual ~cDelegate() = default;
    virtual void Invoke(T argument) = 0;
};

template <class O, class T>
class cMemberDelegate : public cDelegate<T> {
public:
    using Method = void (O::*)(T);

    // `method` may be a member of a base class of O; the call adjusts the object as usual.
    cMemberDelegate(O* object, Method method) : m_method(method), m_object(object) {}

    const void* GetObject() const override { return m_object; }
    DelegateMethod GetMethod() const override { return DelegateMethod::Of(m_method); }
    void Invoke(T argument) override {
        if (m_object && m_method) (m_object->*m_method)(argument);
    }

private:
    Method m_method;
    O* m_object;
};

template <class T>
class cFunctionDelegate : public cDelegate<T> {
public:
    using Function = void (*)(T);

    explicit cFunctionDelegate(Function function) : m_function(function) {}

    const void* GetObject() const override { return reinterpret_cast<const void*>(m_function); }
    DelegateMethod GetMethod() const override { return {}; }
    void Invoke(T argument) override {
        if (m_function) m_function(argument);
    }

private:
    Function m_function;
};

// Binds `method` to `object`. A method inherited from a base class B is bound to the B part of
// the object (the language adjusts the pointer), so the call needs no converted member pointer.
template <class O, class T, class B>
SharedPtr<cDelegate<T>> MakeDelegate(O* object, void (B::*method)(T)) {
    return SharedPtr<cDelegate<T>>(new cMemberDelegate<B, T>(object, method));
}

template <class T>
SharedPtr<cDelegate<T>> MakeDelegate(void (*function)(T)) {
    return SharedPtr<cDelegate<T>>(new cFunctionDelegate<T>(function));
}

// Equal when both are empty, or both hold delegates bound to the same target and method.
template <class T>
bool operator==(const SharedPtr<cDelegate<T>>& a, const SharedPtr<cDelegate<T>>& b) {
    if (!a || !b) return !a && !b;
    return a->GetObject() == b->GetObject() && a->GetMethod() == b->GetMethod();
}
