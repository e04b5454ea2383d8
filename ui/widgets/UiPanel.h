#pragma once
// The panel pattern's shared part for a panel or item named Self::kClassName: its event group (class name +
// "EventGroup"), which by default holds a placeholder listener for class name + "EventXxx" that nothing
// posts, and whose entries of this instance are removed at destruction; and the close button (sound 1, then
// the animated close).
#include <any>
#include <string>

#include "SoundInfo.gen.h"
#include "foundation/core/MyVivent.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

template <class Self>
class UiPanel : public MyVivent {
  public:
    static std::string EventGroup() { return std::string(Self::kClassName) + "EventGroup"; }
    static std::string EventXxx() { return std::string(Self::kClassName) + "EventXxx"; }

    void Btn_Close() {
        Commonfun::PlayAudio(kCloseSound);
        PanelClose();
    }

    /// The placeholder listener: nothing posts its event.
    void OnEventXxx(const std::any&) {}

  protected:
    static constexpr int kCloseSound = 1;

    void RegistEvent() override {
        DispathMethod::registerEvent2(EventGroup(), EventXxx(),
                                      DispathMethod::MethodDelgate::bind<&UiPanel::OnEventXxx>(this));
    }
    void RemoveEvent() override { DispathMethod::removeEvent2(EventGroup(), this); }
};

}  // namespace zumzum
