#pragma once
// SelectByPrefix: the entries of a name-keyed map whose name begins with a
// prefix, copied into a new map. Resource folders (narrow names) and the
// mansion's placed items (wide names) are both searched this way.

#include <string>
#include <unordered_map>

namespace Core {

template <class Char, class Value>
std::unordered_map<std::basic_string<Char>, Value> SelectByPrefix(
    const std::unordered_map<std::basic_string<Char>, Value>& entries, const std::basic_string<Char>& prefix) {
    std::unordered_map<std::basic_string<Char>, Value> selected;
    for (const auto& [name, value] : entries)
        if (name.compare(0, prefix.size(), prefix) == 0) selected.emplace(name, value);
    return selected;
}

}  // namespace Core
