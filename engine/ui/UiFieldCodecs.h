#pragma once
// Template field codecs for the UI toolkit's own value types. An enum field takes the member's name
// ("Filled") or its number; padding takes [left, right, top, bottom]. Anything else, a number out of an
// enum's range included, is an error at load rather than a stray value at run time.
#include <concepts>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/RectOffset.h"

namespace engine {

/// An enum that offers `MemberNames(E)`: its members' names in value order, the values running from 0.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { MemberNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

/// A template field holding a UI enum (read with its member names).
template <NamedEnum E>
struct EnumField {
    E value{};
};

template <NamedEnum E>
struct FieldCodec<EnumField<E>> {
    static bool Read(const nlohmann::json& j, EnumField<E>& out) {
        std::span<const std::string_view> names = MemberNames(E{});
        if (j.is_number_integer()) {
            auto number = j.get<long long>();
            if (number < 0 || number >= static_cast<long long>(names.size())) return false;
            out.value = static_cast<E>(number);
            return true;
        }
        if (!j.is_string()) return false;
        const auto& text = j.get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                out.value = static_cast<E>(i);
                return true;
            }
        }
        return false;
    }
};

template <>
struct FieldCodec<RectOffset> {
    static bool Read(const nlohmann::json& j, RectOffset& out) { return detail::ReadFloats(j, &out.left, 4); }
};

}  // namespace engine
