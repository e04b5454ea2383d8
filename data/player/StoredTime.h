#pragma once
// Epoch seconds as the preference store keeps them: the player's persisted format holds 32-bit values.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace zumzum {

class StoredTime {
  public:
    /// The value held within the 32-bit range, so a far time saturates instead of wrapping.
    static int FromSeconds(int64_t seconds) {
        return static_cast<int>(
            std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

}  // namespace zumzum
