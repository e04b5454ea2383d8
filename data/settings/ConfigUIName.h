#pragma once
// Names of a few panels, as constants; nothing reads them.
#include <string_view>

namespace zumzum {

class ConfigUIName {
  public:
    static constexpr std::string_view UI_Pause = "UIPause";
    static constexpr std::string_view UI_StagePass = "UIStagePass";
    static constexpr std::string_view UI_ReplayConfirm = "UIReplayConfirm";
    static constexpr std::string_view UI_Ruler = "UIRuler";
    static constexpr std::string_view UI_PropBuy = "UIPropBuy";
    static constexpr std::string_view UI_Tips = "UITips";
    static constexpr std::string_view UI_Anim = "UIAnim";
    static constexpr std::string_view UI_GM = "UIGM";
};

}  // namespace zumzum
