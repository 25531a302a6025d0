/*
 * Keeps the creators in a vector and their names in a map of indexes beside it; creating by name
 * looks up the index and then takes the same path as creating by index.
 */
#include "core/factory.h"

void cFactory::Register(const std::string& name, Creator creator) {
    if (!creator || IndexOf(name) >= 0) return;
    m_creators.push_back(creator);
    // The push comes first, so the new slot is size minus one: the third creator gets index 2.
    m_indexByName[name] = static_cast<int>(m_creators.size()) - 1;
}

void* cFactory::Create(const std::string& name, void* first, void* second) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : CreateAt(index, first, second);
}

int cFactory::IndexOf(const std::string& name) const {
    const auto found = m_indexByName.find(name);
    if (found == m_indexByName.end() || found->second < 0 || found->second >= Count()) return -1;
    return found->second;
}

void* cFactory::CreateAt(int index, void* first, void* second) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_creators[index](first, second);
}
