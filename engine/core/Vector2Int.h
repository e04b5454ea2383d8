#pragma once
// A pair of integers: board cells and footprints.

namespace engine {

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace engine
