#pragma once
// Epoch seconds as the preference store keeps them: the player's persisted format holds 32-bit values.
#include <cstdint>

#include "data/player/StoredInt.h"

namespace zumzum {

class StoredTime {
  public:
    /// The value held within the 32-bit range, so a far time saturates instead of wrapping.
    static int FromSeconds(int64_t seconds) { return StoredInt::Saturated(seconds); }
};

}  // namespace zumzum
