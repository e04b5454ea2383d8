#pragma once
// Whole numbers as the preference store keeps them: 32 bits. Sums and differences of stored values are
// worked out in 64 bits and held within that range, so a full balance stays full instead of wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace zumzum {

class StoredInt {
  public:
    /// The value held within the 32-bit range.
    static constexpr int Saturated(int64_t value) {
        return static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    /// value + change, held within the range.
    static constexpr int Sum(int value, int64_t change) { return Saturated(int64_t{value} + change); }
    /// to - from, held within the range.
    static constexpr int Difference(int to, int from) { return Saturated(int64_t{to} - from); }
};

}  // namespace zumzum
