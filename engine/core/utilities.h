// Small container and number helpers used across the engine.
#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

// Removes the first element equal to `value`, keeping the order of the rest.
template <class T>
bool EraseValue(std::vector<T*>& values, T* value) {
    const auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end()) return false;
    values.erase(found);
    return true;
}

// Appends `value` unless the list already holds it.
template <class T>
bool PushBackUnique(std::list<T*>& values, T* value) {
    if (std::find(values.begin(), values.end(), value) != values.end()) return false;
    values.push_back(value);
    return true;
}

// Deletes every value in key order, then empties the map.
template <class T>
void DeleteMapValues(std::map<std::string, T*>& map) {
    for (auto& [name, value] : map) delete value;
    map.clear();
}

// `value` limited to the closed range between `a` and `b`, whichever order they come in.
inline float Clamp(float value, float a, float b) {
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    return value < low ? low : (value > high ? high : value);
}
