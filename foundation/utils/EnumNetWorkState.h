#pragma once
// How the device reaches the network, as the game tells it apart.
#include <string_view>

namespace zumzum {

enum class EnumNetWorkState {
    None = -1,
    No = 0,
    Wif = 1,
    Mobile = 2,
};

/// The member's name.
std::string_view ToString(EnumNetWorkState state);

}  // namespace zumzum
