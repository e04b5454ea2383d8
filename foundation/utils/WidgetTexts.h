#pragma once
// Fixed names used by the widget setters of the utility library.
#include <string_view>

namespace zumzum::widget_texts {

/// Resource id of the material that draws a widget in grey tones.
inline constexpr std::string_view kGrayMaterial = "UI_Gray";
/// The material flag that a widget can show: its grey look.
inline constexpr std::string_view kGreyLook = "grey";

}  // namespace zumzum::widget_texts
