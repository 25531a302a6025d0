// A reference-counted pointer to a polymorphic object, deleted through its virtual destructor
// when the last copy lets go. The count is a plain int: copies of one object must only be made
// and released by one thread at a time.
#pragma once

#include <type_traits>

template <class T>
class SharedPtr {
public:
    SharedPtr() = default;
    // Takes ownership of `object`; a null object gives an empty pointer without a count.
    explicit SharedPtr(T* object) { Hold(object); }
    SharedPtr(const SharedPtr& other) { Share(other.m_object, other.m_count); }
    // A pointer to a derived class shares its object and count.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    SharedPtr(const SharedPtr<U>& other) {  // NOLINT(google-explicit-constructor)
        Share(other.m_object, other.m_count);
    }
    ~SharedPtr() { Release(); }

    SharedPtr& operator=(const SharedPtr& other) {
        // Sharing first keeps the object alive when it is assigned to itself.
        T* object = other.m_object;
        int* count = other.m_count;
        if (count) ++*count;
        Release();
        m_object = object;
        m_count = count;
        return *this;
    }

    // Lets go of the current object and takes ownership of `object`. Resetting to the object
    // already held keeps it, instead of deleting it and holding a dangling pointer.
    void Reset(T* object = nullptr) {
        if (object && object == m_object) return;
        Release();
        Hold(object);
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    template <class U>
    friend class SharedPtr;

    void Hold(T* object) {
        if (object) {
            m_object = object;
            m_count = new int(1);
        }
    }

    void Share(T* object, int* count) {
        m_object = object;
        m_count = count;
        if (m_count) ++*m_count;
    }

    void Release() {
        static_assert(std::has_virtual_destructor_v<T>,
                      "SharedPtr deletes through the virtual destructor");
        if (m_count && --*m_count <= 0) {
            delete m_object;
            delete m_count;
        }
        m_object = nullptr;
        m_count = nullptr;
    }

    T* m_object = nullptr;
    int* m_count = nullptr;
};
