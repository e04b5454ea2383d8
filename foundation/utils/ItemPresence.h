#pragma once
// Presence and sameness of list elements: a handle (pointer or object reference) is present when it is
// set and its object not destroyed, i.e. when it does not compare equal to nullptr; other values always are.
#include <concepts>
#include <string_view>
#include <type_traits>

namespace zumzum {

/// Types whose values can be absent: pointers and handles comparable with nullptr (texts excluded).
template <class T>
concept NullableHandle = std::is_pointer_v<T> ||(requires(const T& t) {
    { t == nullptr } -> std::convertible_to<bool>;
} && !std::is_convertible_v<const T&, std::string_view>);

/// Whether the element counts as present.
template <class T>
bool IsPresent(const T& item) {
    if constexpr (NullableHandle<T>)
        return !(item == nullptr);
    else
        return true;
}

/// Element equality of the list helpers: two absent handles count as the same.
template <class T>
bool SameItem(const T& a, const T& b) {
    if constexpr (NullableHandle<T>) {
        if (!IsPresent(a) || !IsPresent(b)) return !IsPresent(a) && !IsPresent(b);
    }
    return a == b;
}

}  // namespace zumzum
