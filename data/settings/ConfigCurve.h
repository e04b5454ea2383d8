#pragma once
// The easing curves of the user interface's tweens, each a function of 0..1.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "engine/assets/DataObject.h"
#include "engine/core/AnimationCurve.h"

namespace zumzum {

class ConfigCurve : public engine::DataObject, public SettingsAccess<ConfigCurve> {
  public:
    static constexpr std::string_view kTypeName = "ConfigCurve";

    /// The looping offset animations (a small move repeated every 2 s).
    engine::AnimationCurve m_00;
    /// Not used by any screen.
    engine::AnimationCurve m_01;
    /// The home page's level scroller and the bottom bar's highlight moving.
    engine::AnimationCurve m_02;
    /// The home pages' swipe snap and the bottom bar's highlight following a page change.
    engine::AnimationCurve m_03;
    /// The looping wobble of the home page's reward box.
    engine::AnimationCurve m_Box;
    /// The flight of the fly-to-counter icons.
    engine::AnimationCurve m_Fly01;
    /// The shake of the combine and unlock animations.
    engine::AnimationCurve m_CombineRot;

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        return std::tuple{SettingsField{"m_00", &ConfigCurve::m_00},
                          SettingsField{"m_01", &ConfigCurve::m_01},
                          SettingsField{"m_02", &ConfigCurve::m_02},
                          SettingsField{"m_03", &ConfigCurve::m_03},
                          SettingsField{"m_Box", &ConfigCurve::m_Box},
                          SettingsField{"m_Fly01", &ConfigCurve::m_Fly01},
                          SettingsField{"m_CombineRot", &ConfigCurve::m_CombineRot}};
    }
};

}  // namespace zumzum
