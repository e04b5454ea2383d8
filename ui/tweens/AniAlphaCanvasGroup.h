#pragma once
// Fades a canvas group: group alpha = value.
#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniAlphaCanvasGroup : public AniValue<AniAlphaCanvasGroup, engine::CanvasGroup> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniAlphaCanvasGroup";
    static void Create(engine::CanvasGroup* target, float start, float end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(target, start, end, dur, delay, std::move(callBack), curve, isLoop);
    }
    void Apply(engine::CanvasGroup& on, float value) { on.SetAlpha(value); }
};
}  // namespace zumzum
