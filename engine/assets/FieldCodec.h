/*
 * Converts JSON values to typed fields, with the codec chosen at compile time from the field's
 * type. Each Read returns false for a value it cannot take and leaves the output as it was, so a
 * caller may keep a default there. Numbers, enums and float groups all pass through ReadNumber for
 * their range checks, and lists apply the element's codec to each item.
 */
#pragma once
// Reads one component field from its JSON value in an object template. References to other nodes are not
// read here: they are bound once the whole tree exists (see TemplateBinding).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Declared but not defined, so a field of a type without a codec fails to compile.
template <class V, class = void>
struct FieldCodec;

namespace detail {
/// The JSON number as a V, false when V cannot hold it: an integer type takes an integer in its range or a
/// float cut toward zero into its range; a float type takes a finite value within its range.
template <class V>
bool ReadNumber(const nlohmann::json& j, V& out) {
    if constexpr (std::is_integral_v<V>) {
        // is_number_integer is also true for unsigned values, so this test comes first; otherwise
        // a number above the int64 range would be read as signed. in_range then compares by value:
        // 300 or -1 does not fit a uint8_t.
        if (j.is_number_unsigned()) {
            auto number = j.get<std::uint64_t>();
            if (!std::in_range<V>(number)) return false;
            out = static_cast<V>(number);
            return true;
        }
        if (j.is_number_integer()) {
            auto number = j.get<std::int64_t>();
            if (!std::in_range<V>(number)) return false;
            out = static_cast<V>(number);
            return true;
        }
        if (!j.is_number_float()) return false;
        double whole = std::trunc(j.get<double>());
        // This is the type's maximum plus one, a power of two that a double holds exactly, while
        // the maximum of a 64-bit type would be rounded. For int32_t the limit is 2147483648:
        // 2147483647.9 is cut to 2147483647 and taken, 2147483648.0 is refused.
        double limit = std::ldexp(1.0, std::numeric_limits<V>::digits);
        // Written as a negated condition so that NaN, for which every comparison is false, is
        // refused as well. For unsigned types -0.5 is cut to zero and accepted.
        if (!(whole >= (std::is_signed_v<V> ? -limit : 0.0) && whole < limit)) return false;
        out = static_cast<V>(whole);
        return true;
    } else {
        if (!j.is_number()) return false;
        double number = j.get<double>();
        // The range is tested before the cast, because converting a double beyond float's range is
        // undefined. For a float, 1e39 is refused.
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<V>::max()))
            return false;
        out = static_cast<V>(number);
        return true;
    }
}
}  // namespace detail

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const nlohmann::json& j, V& out) { return detail::ReadNumber(j, out); }
};
template <>
struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool Read(const nlohmann::json& j, V& out) {
        std::underlying_type_t<V> number{};
        // Enums take whole JSON numbers only: 2.0 is refused here, although ReadNumber alone would
        // cut it to 2.
        if (!j.is_number_integer() || !detail::ReadNumber(j, number)) return false;
        out = static_cast<V>(number);
        return true;
    }
};
template <>
struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};
template <>
struct FieldCodec<std::vector<std::string>> {
    static bool Read(const nlohmann::json& j, std::vector<std::string>& out) {
        if (!j.is_array()) return false;
        // Collected apart from `out`, so a bad item late in the array does not leave a
        // half-replaced list.
        std::vector<std::string> texts;
        for (const nlohmann::json& item : j) {
            if (!item.is_string()) return false;
            texts.push_back(item.get<std::string>());
        }
        out = std::move(texts);
        return true;
    }
};
namespace detail {
// Up to four floats, written only when all of them read.
inline bool ReadFloats(const nlohmann::json& j, float* out, size_t count) {
    // Callers pass the address of a struct's member and a count, so the struct must hold that many
    // floats in a row, in the order of the array. The size must match exactly; neither missing nor
    // extra numbers are tolerated.
    float values[4];
    if (!j.is_array() || j.size() != count || count > std::size(values)) return false;
    for (size_t i = 0; i < count; ++i)
        if (!ReadNumber(j[i], values[i])) return false;
    std::copy(values, values + count, out);
    return true;
}
}  // namespace detail
template <>
struct FieldCodec<Vector2> {
    static bool Read(const nlohmann::json& j, Vector2& out) { return detail::ReadFloats(j, &out.x, 2); }
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(const nlohmann::json& j, Vector3& out) {
        // Two numbers are enough for a flat position: [3, 4] gives (3, 4, 0). z is cleared only
        // after both have been read, and any size other than 2 or 3 fails below.
        if (j.is_array() && j.size() == 2) {
            if (!detail::ReadFloats(j, &out.x, 2)) return false;
            out.z = 0;
            return true;
        }
        return detail::ReadFloats(j, &out.x, 3);
    }
};
template <>
struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& j, Color& out) {
        // Without a fourth number the colour is opaque: [1, 0.5, 0] gets alpha 1.
        if (j.is_array() && j.size() == 3) {
            if (!detail::ReadFloats(j, &out.r, 3)) return false;
            out.a = 1;
            return true;
        }
        return detail::ReadFloats(j, &out.r, 4);
    }
};
template <>
struct FieldCodec<Rect> {
    static bool Read(const nlohmann::json& j, Rect& out) { return detail::ReadFloats(j, &out.x, 4); }
};
template <class V>
struct FieldCodec<std::vector<V>> {
    static bool Read(const nlohmann::json& j, std::vector<V>& out) {
        if (!j.is_array()) return false;
        // Elements are created first and then filled, so V must be default-constructible. One bad
        // element refuses the whole list: [1, "x"] for integers leaves `out` untouched, while []
        // empties it.
        std::vector<V> values(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<V>::Read(j[i], values[i])) return false;
        out = std::move(values);
        return true;
    }
};

}  // namespace engine
