#pragma once
// Four-float vector of the table columns typed Vector4; the engine's math has no such type.

namespace zumzum {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace zumzum
