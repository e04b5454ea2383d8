#pragma once
// A map keyed by event or group name that looks names up without building a string.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zumzum {

struct EventNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class V>
using EventNameMap = std::unordered_map<std::string, V, EventNameHash, std::equal_to<>>;

}  // namespace zumzum
