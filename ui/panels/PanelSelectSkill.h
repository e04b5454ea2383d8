#pragma once
// The skill pick: freezes the game and offers up to three different skills on reels; tapping a stopped reel
// takes its skill. Picks earned together are served one panel after another. Once per panel the reels may
// be rolled again for diamonds or a rewarded video, except on the first pick ever.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/panels/ItemScrollSkill.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class SkillConfigInfo;

class PanelSelectSkill : public UiPanel<PanelSelectSkill> {
  public:
    static constexpr std::string_view kClassName = "PanelSelectSkill";
    static constexpr int selectSkillNum = 3;
    static constexpr int kRerollPrice = 50;
    static constexpr int kButtonSound = 1;

    /// Holds the reels.
    engine::Ref<engine::Transform> skillParent;
    /// The diamond and the video re-roll buttons.
    engine::Ref<engine::GameObject> btn_reset;
    engine::Ref<engine::GameObject> btn_ad;
    /// The time scale found when the panel opened; restored when it closes.
    float curTimeScale = 1;
    /// Picks still to serve after this one.
    int showCount = 0;
    /// The reels of the current roll.
    std::vector<engine::Ref<ItemScrollSkill>> selectList;

    /// A new panel on the overlay layer; null when the template is missing.
    static PanelSelectSkill* Create();
    /// Serves count picks (at least 1), this panel the first. Freezes the game. With no offerable skill the
    /// panel closes at once and serves nothing.
    void SetInit(int count);
    /// The diamond re-roll: too few diamonds shows a toast; otherwise the price is paid and the reels roll
    /// again. Nothing once this panel has re-rolled or is closing.
    void AgainSelectSkill();
    /// The video re-roll: any answer but "fail" rolls the reels again; "fail" shows a toast. An answer that
    /// comes once the panel has re-rolled or is closing changes nothing.
    void AgainVideo();
    /// A reel was picked: locks every reel, gives back the time scale, closes, and opens the next pick of
    /// the series. Once only.
    void OnHide();
    /// A reel was picked and the panel is closing.
    bool IsClosing() const { return closing_; }
    /// A uniformly drawn row of the skill sheet, repeats allowed; null when the sheet is empty.
    static SkillConfigInfo* GetRandomSkill();

  protected:
    /// The pick hears nothing, not even the placeholder.
    void RegistEvent() override {}

  private:
    void CreateSelectSkillList();
    void ShowRerollButtons(bool show);
    bool CanReroll() const;

    bool closing_ = false;
};

}  // namespace zumzum
