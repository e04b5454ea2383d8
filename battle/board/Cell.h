#pragma once
// A board cell (column, row) as a map key.
#include <cstddef>
#include <functional>

#include "engine/core/Vector2Int.h"

namespace zumzum {

struct CellHash {
    std::size_t operator()(const engine::Vector2Int& cell) const {
        return std::hash<long long>()((static_cast<long long>(cell.x) << 32) ^ static_cast<unsigned>(cell.y));
    }
};

}  // namespace zumzum
