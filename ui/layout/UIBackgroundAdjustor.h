#pragma once
// Records the screen size at creation for templates that carry it; the design canvas already fits
// backgrounds and items to the screen, so its adjustments leave everything as it is.
#include <array>
#include <span>
#include <string_view>

#include "engine/device/Screen.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

enum class AdjustResourceType { AdjustResourceType_Bg = 0, AdjustResourceType_Item = 1 };

enum class AdjustMode {
    AdjustMode_Scale_Height = 0,
    AdjustMode_Scale_Width = 1,
    AdjustMode_Scale = 2,
    AdjustMode_Size_Height = 3,
    AdjustMode_Size_Width = 4,
    AdjustMode_Size_All = 5,
};

inline std::span<const std::string_view> MemberNames(AdjustResourceType) {
    static constexpr std::array<std::string_view, 2> kNames = {"AdjustResourceType_Bg",
                                                               "AdjustResourceType_Item"};
    return kNames;
}
inline std::span<const std::string_view> MemberNames(AdjustMode) {
    static constexpr std::array<std::string_view, 6> kNames = {
        "AdjustMode_Scale_Height", "AdjustMode_Scale_Width", "AdjustMode_Scale",
        "AdjustMode_Size_Height",  "AdjustMode_Size_Width",  "AdjustMode_Size_All"};
    return kNames;
}

class UIBackgroundAdjustor : public MyVivent {
  public:
    int device_width = 0;
    int device_height = 0;
    bool needUniformScale = true;
    AdjustResourceType resourceType = AdjustResourceType::AdjustResourceType_Bg;
    AdjustMode adjustMode = AdjustMode::AdjustMode_Scale;

  protected:
    void OnAwake() override {
        device_width = engine::Screen::width();
        device_height = engine::Screen::height();
    }
};

}  // namespace zumzum
