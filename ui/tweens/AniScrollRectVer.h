#pragma once
// Drives a scroll view's vertical normalized position.
#include <string_view>

#include "engine/ui/ScrollRect.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniScrollRectVer : public AniValue<AniScrollRectVer, engine::ScrollRect> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniScrollRectVer";
    static void Create(engine::ScrollRect* target, float start, float end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(target, start, end, dur, delay, std::move(callBack), curve, isLoop);
    }
    void Apply(engine::ScrollRect& on, float value) { on.SetVerticalNormalizedPosition(value); }
};
}  // namespace zumzum
