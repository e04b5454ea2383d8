#pragma once
// Reads one component field from its JSON value in an object template. References to other nodes are not
// read here: they are bound once the whole tree exists (see TemplateBinding).
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

template <class V, class = void>
struct FieldCodec;

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const nlohmann::json& j, V& out) {
        if (!j.is_number()) return false;
        out = j.get<V>();
        return true;
    }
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
        if (!j.is_number_integer()) return false;
        out = static_cast<V>(j.get<int>());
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
inline bool ReadFloats(const nlohmann::json& j, float* out, size_t count) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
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
        if (j.is_array() && j.size() == 2) {
            out.z = 0;
            return detail::ReadFloats(j, &out.x, 2);
        }
        return detail::ReadFloats(j, &out.x, 3);
    }
};
template <>
struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& j, Color& out) {
        if (j.is_array() && j.size() == 3) {
            out.a = 1;
            return detail::ReadFloats(j, &out.r, 3);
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
        std::vector<V> values(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<V>::Read(j[i], values[i])) return false;
        out = std::move(values);
        return true;
    }
};

}  // namespace engine
