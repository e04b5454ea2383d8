#pragma once
// A counter that pulses while its value changes: the first change grows it from 1 to 1.15 in 0.3 s; it
// shrinks back 0.5 s after the first change or 0.2 s after the latest one, whichever is later. Everything
// runs in scaled time, so the pulse holds while the game is paused.
#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "ui/items/ValueLabel.h"
#include "ui/tweens/AniScale.h"

namespace zumzum {

template <class Self>
class HighlightLabel : public ValueLabel<Self> {
  public:
    static constexpr float kScale = 1.15f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFirstHold = 0.5f;
    static constexpr float kLaterHold = 0.2f;

    /// The counter is enlarged.
    bool isState = false;

    void FirstDraw() {}
    void Draw() {
        float hold = kLaterHold;
        if (!isState) {
            isState = true;
            firstDue_ = engine::Time::time() + kFirstHold;
            AniScale::Create(this->gameObject(), 1, kScale, kGrowSeconds, 0);
        }
        // The pending cancel is replaced by each request, so ask for the later of the two ends.
        hold = std::max(hold, firstDue_ - engine::Time::time());
        DelayFunction::Static_RunFunctionInfiniteDelay(
            DelayFunction::VoidDelegate::bind<&HighlightLabel::OnCancleHighLight>(this), this->gameObject(),
            hold);
    }

  private:
    void OnCancleHighLight() {
        isState = false;
        AniScale::Create(this->gameObject(), kScale, 1, kGrowSeconds, 0);
    }
    float firstDue_ = 0;
};

}  // namespace zumzum
