#pragma once
// Fades an image by replacing its colour with white at the given alpha (the tint is lost).
#include <string_view>

#include "engine/ui/Image.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniAlphaImage : public AniValue<AniAlphaImage, engine::Image> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniAlphaImage";
    static void Create(engine::Image* target, float start, float end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(target, start, end, dur, delay, std::move(callBack), curve, isLoop);
    }
    void Apply(engine::Image& on, float value) { on.SetColor({1, 1, 1, value}); }
};
}  // namespace zumzum
