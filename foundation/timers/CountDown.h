#pragma once
// A label that counts down in scaled time: twice a second it shows the whole seconds left, and at the first
// update past the end it stops and makes its end call. The count runs on the timer service, owned by the
// component's object, so destroying the object ends it without the end call.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/core/MyDelegate.h"
#include "foundation/timers/CountDownFormat.h"

namespace zumzum {

class CountDown : public engine::Behaviour {
  public:
    CountDown() = default;
    /// A copy takes the label and the format; it is not counting.
    CountDown(const CountDown& other);

    /// Where the time left is shown.
    engine::Ref<engine::Text> m_time;
    CountDownFormat m_Format = CountDownFormat::H_M_S;
    /// The end call; may be unset.
    MyDelegate::VoidDelegate Endfun;
    /// Scaled-clock seconds at which the count ends.
    float EndTime = 0;

    /// Counts `count` scaled seconds from now with `_fun` as end call, replacing a count under way; the label
    /// first changes at the timer service's next pass. A count <= 0 makes the end call at once (when set)
    /// and leaves the label alone.
    void StartCountDown(float count, MyDelegate::VoidDelegate _fun);
    /// Stops the count without the end call.
    void Shop();
    /// The repeated call: shows the whole seconds left in m_Format (an empty text for an unknown format),
    /// or, once the clock is past EndTime, stops and makes the end call.
    void SetTime();

  protected:
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(m_time); }

  private:
    MyDelegate::VoidDelegate Tick() { return MyDelegate::VoidDelegate::bind<&CountDown::SetTime>(this); }
};

}  // namespace zumzum
