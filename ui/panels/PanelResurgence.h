#pragma once
// The revive offer after the first death of a battle: counts down in game time; the player revives by a
// rewarded video or 100 diamonds, or declines (also when the count reaches 0). The offer resolves once: a
// second tap, or a video answer that comes after the offer was taken or declined, does nothing.
#include <functional>
#include <string>
#include <string_view>

#include "battle/BattleEvents.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelResurgence : public UiPanel<PanelResurgence> {
  public:
    static constexpr std::string_view kClassName = "PanelResurgence";
    static constexpr int kDiamondPrice = 100;
    static constexpr int kButtonSound = 1;

    engine::Ref<engine::Text> countDownLabel;
    /// The countdown ring, a filled image.
    engine::Ref<engine::Image> countDownPro;
    /// "{0}" is replaced by the seconds left.
    std::string countDownDes = "{0}s";
    /// Seconds left.
    int countDownTime = 0;
    /// Run on a decline, after the panel started closing (the battle plays the death and opens the failed
    /// result).
    std::function<void()> onDeclined;

    /// A new offer on the window layer; null when the template is missing.
    static PanelResurgence* Create();
    /// Starts the countdown of the battle settings: the label reads N, N - 1, .. 0 once a second, and the
    /// offer is declined on the tick that reads 0; the ring empties over N + 1 seconds.
    void SetInit();
    void StartCountDown();
    void StopCountDown();
    /// One tick of the countdown.
    void UpdateCountDownLabel();

    /// The video button: any answer but "fail" revives (eVideo); "fail" shows a toast and the offer stays.
    void OnVideoResurgenceClick();
    /// The diamond button: with 100 diamonds they are paid and the player revives (eDiamond); with fewer
    /// a toast, and the offer stays.
    void OnDiamondResurgenceClick();
    /// Declines the offer.
    void Btn_Close();
    /// Taken or declined; the panel is closing.
    bool IsResolved() const { return resolved_; }

  private:
    void Revive(eResurgenceType type);
    void UpdateLabel();

    bool resolved_ = false;
};

}  // namespace zumzum
