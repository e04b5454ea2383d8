#pragma once
// Member names of the UI toolkit's enums, for templates and logs. An enum takes part by offering
// `MemberNames(E)`: its members' names in value order, the values running from 0.
#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { MemberNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

/// The member's name; "" for a value outside the enum.
template <NamedEnum E>
std::string_view ToString(E value) {
    std::span<const std::string_view> names = MemberNames(value);
    auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace engine
