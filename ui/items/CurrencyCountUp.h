#pragma once
// The rolling counter of a currency change. The player data has already stored the new balance; the
// count-up only holds back the part of the change still to roll, so the counters show the stored balance
// less what live count-ups still hold, and each step (0.05 s of scaled time apart, at most `time` of them)
// releases part of it and posts the value broadcast so the labels redraw. The balance never changes here.
// Self supplies Stored() (the balance) and Updata (the broadcast).
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/core/MyVivent.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/timers/DelayFunction.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

template <class Self>
class CurrencyCountUp : public MyVivent {
  public:
    using engine::Object::Destroy;

    static constexpr float kStepSeconds = 0.05f;

    /// The number of steps of a large change.
    int time = 17;
    /// What is still to roll.
    int m_Title = 100;
    /// The amount of one step.
    int m_delta = 10;

    /// A new count-up on the window layer's root; null while there is no such layer.
    static Self* Create() {
        engine::Transform* root = LayerControl::LayerWindowUI.Get();
        return root == nullptr ? nullptr : root->gameObject()->AddComponent<Self>();
    }
    /// What the counters show: the stored balance less what the live count-ups still hold back.
    static int Shown() {
        int held = 0;
        for (const engine::Ref<Self>& live : live_)
            if (const Self* countUp = live.Get()) held += countUp->m_Title;
        return Self::Stored() - held;
    }

    /// Rolls a change of `value` (already stored) in steps, the first `delay` seconds later: below `time`
    /// units one unit a step, otherwise `time` steps of value / time with the remainder in the last.
    void SetInit(int value, float delay) {
        m_Title = value;
        const bool small = std::abs(value) < time;
        m_delta = small ? (value <= 0 ? -1 : 1) : value / time;
        const int steps = small ? std::abs(value) : time;
        live_.push_back(static_cast<Self*>(this));
        Redraw();
        DelayFunction::Static_RunFunctionLoopCallBackIndex(
            DelayFunction::IntDelegate::bind<&CurrencyCountUp::ScrollIng>(this), gameObject(), steps,
            kStepSeconds, delay, DelayFunction::VoidDelegate::bind<&CurrencyCountUp::ScrollEnd>(this));
    }
    /// One step: the last of a large change releases the whole remainder.
    void ScrollIng(int index) {
        m_Title = index + 1 == time ? 0 : m_Title - m_delta;
        Redraw();
    }
    /// The last step is done: the component goes (its layer root stays).
    void ScrollEnd() {
        m_Title = 0;
        Destroy(this);
    }

  protected:
    // A count-up cut short (its layer gone) holds nothing back from then on.
    void Destroy() override {
        std::erase_if(
            live_, [this](const engine::Ref<Self>& live) { return live == nullptr || live.Get() == this; });
    }

  private:
    static void Redraw() { DispathMethod::dispathEvent(Self::Updata); }
    static inline std::vector<engine::Ref<Self>> live_;
};

}  // namespace zumzum
