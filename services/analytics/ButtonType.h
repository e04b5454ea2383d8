#pragma once
// The home buttons counted by "Home_Button_Click"; analytics receive the member name.
#include <string_view>

namespace zumzum {

enum class ButtonType {
    shop = 0,
    equip = 1,
    home = 2,
    talent = 3,
    powerAdd = 4,
    goldAdd = 5,
    diamondAdd = 6,
    stongAdd = 7,
    setting = 8,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(ButtonType value);

}  // namespace zumzum
