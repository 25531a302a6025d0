// A table from names to creator functions. A creator's index is its registration order, and
// compiled scene files store such indexes, so the order in which owners register is part of
// that format. Filled at start-up, read afterwards.
#pragma once

#include <map>
#include <string>
#include <vector>

class cFactory {
public:
    // Builds a new object from two untyped arguments; returns null on failure.
    using Creator = void* (*)(void* first, void* second);

    // The first creator registered under a name keeps it and its index; later registrations
    // of that name, and null creators, are ignored.
    void Register(const std::string& name, Creator creator);

    // The new object, or null for an unknown name (no creator runs).
    void* Create(const std::string& name, void* first, void* second) const;

    // The creator's index, or -1 when the name is not registered.
    int IndexOf(const std::string& name) const;

    // The new object from the creator at `index`, or null when the index is out of range.
    void* CreateAt(int index, void* first, void* second) const;

    int Count() const { return static_cast<int>(m_creators.size()); }

private:
    std::vector<Creator> m_creators;
    std::map<std::string, int> m_indexByName;
};
