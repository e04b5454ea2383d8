/*
 * Finds a button's name in a table indexed by the enumerator's value, so the table must keep the
 * enumeration's order.
 */
#include "services/analytics/ButtonType.h"

#include <array>

namespace zumzum {

std::string_view ToString(ButtonType value) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "shop", "equip", "home", "talent", "powerAdd", "goldAdd", "diamondAdd", "stongAdd", "setting",
    };
    // A negative value turns into a huge index, so one upper-bound test covers both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace zumzum
