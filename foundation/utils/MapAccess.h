#pragma once
// Key lookup that serves both the standard maps and engine::OrderedMap, so the dictionary helpers take
// either.
namespace zumzum::map_access {

/// The value stored under key, or null when the key is absent.
template <class Map, class K>
auto* FindValue(Map& dic, const K& key) {
    if constexpr (requires { dic.Find(key); }) {
        return dic.Find(key);
    } else {
        auto found = dic.find(key);
        return found == dic.end() ? nullptr : &found->second;
    }
}

}  // namespace zumzum::map_access
