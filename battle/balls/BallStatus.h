#pragma once
// Where a ball is in its turn: in the player's hand, flying, or flying back to the recall point.
#include <cstdint>
#include <string_view>

namespace zumzum {

enum class BallStatus : uint8_t {
    Hold = 1,
    Shot = 2,
    Return = 3,
};

std::string_view ToString(BallStatus status);

}  // namespace zumzum
