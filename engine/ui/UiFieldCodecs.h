#pragma once
// Template field codecs for the UI toolkit's own value types. An enum field takes the member's name
// ("Filled") or its number; padding takes [left, right, top, bottom]. Anything else, a number out of an
// enum's range included, is an error at load rather than a stray value at run time.
#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/RectOffset.h"

namespace engine {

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
