#pragma once
// Counts a number up or down in a UI text over a span of unscaled time (it keeps running while the battle
// is paused or sped up). Each count returns its tween (empty when nothing counts), so a caller can stop it.
#include <string>
#include <string_view>

#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

namespace zumzum {

class NumberTween {
  public:
    NumberTween() = delete;

    /// prefix + the value with two decimals + " " + suffix while counting; equal scores show
    /// prefix + oldScore + suffix at once.
    static engine::TweenHandle TweenNumber(engine::Text* text, std::string_view prefix,
                                           std::string_view suffix, float oldScore, float newScore,
                                           float tweenTime);
    /// The value with two decimals and a space while counting; equal scores leave the text as it is.
    static engine::TweenHandle TweenNumber(engine::Text* text, float oldScore, float newScore,
                                           float tweenTime);
    /// prefix + the value rounded down to a whole number + suffix; equal scores show
    /// prefix + oldScore + suffix at once.
    static engine::TweenHandle TweenNumber(engine::Text* text, std::string_view prefix,
                                           std::string_view suffix, int oldScore, int newScore,
                                           float tweenTime);
    /// The value rounded down to a whole number; equal scores leave the text as it is.
    static engine::TweenHandle TweenNumber(engine::Text* text, int oldScore, int newScore, float tweenTime);

    /// The "{0:N2} " form: "," between groups of three digits, "." before two decimals, then a space; the
    /// same in every locale.
    static std::string GroupedTwoDecimals(float value);
};

}  // namespace zumzum
