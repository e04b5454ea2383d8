#pragma once
// One field of a settings class: the name its data object gives it and the member it fills.
#include <string_view>

namespace zumzum {

template <class T, class V>
struct SettingsField {
    std::string_view name;
    V T::*member;
};

}  // namespace zumzum
