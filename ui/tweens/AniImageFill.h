#pragma once
// Drives an image's fill amount.
#include <string_view>

#include "engine/ui/Image.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniImageFill : public AniValue<AniImageFill, engine::Image> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniImageFill";
    static void Create(engine::Image* target, float start, float end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(target, start, end, dur, delay, std::move(callBack), curve, isLoop);
    }
    void Apply(engine::Image& on, float value) { on.SetFillAmount(value); }
};
}  // namespace zumzum
