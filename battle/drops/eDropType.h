#pragma once
// The kinds of stage drop; a drop's object template is "drop_" + the member name.
#include <string>
#include <string_view>

namespace zumzum {

enum class eDropType {
    gold = 1,
    diamond = 2,
    scroll = 3,
    skill = 4,
    equip = 5,
    health = 6,
    addball = 7,
};

/// Every member, in member order.
inline constexpr eDropType kAllDropTypes[] = {eDropType::gold,   eDropType::diamond, eDropType::scroll,
                                              eDropType::skill,  eDropType::equip,   eDropType::health,
                                              eDropType::addball};

std::string_view ToString(eDropType type);
/// "drop_" + the member name.
std::string DropTemplateName(eDropType type);

}  // namespace zumzum
