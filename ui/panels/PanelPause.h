#pragma once
// The battle's pause panel on the overlay layer: freezes the game, lists the skills taken in this stage (a
// held icon shows its tooltip), switches music and effects together, and offers Back (resume at the time
// scale it found) and Home (the quit confirmation).
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleEvents.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/panels/ItemSkillTips.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelPause : public UiPanel<PanelPause> {
  public:
    static constexpr std::string_view kClassName = "PanelPause";
    static constexpr std::string_view kSoundOn = "pause_btn_yinliang";
    static constexpr std::string_view kSoundOff = "pause_btn_yinliangoff";

    engine::Ref<engine::Transform> skillParent;
    engine::Ref<engine::Transform> tipsParent;
    engine::Ref<engine::Image> soundImage;
    /// The time scale found at opening, restored at closing.
    float curTimeScale = 1;
    /// The live tooltip, if any.
    engine::Ref<ItemSkillTips> tips;

    /// A new panel on the overlay layer; null when the template is missing.
    static PanelPause* Create();
    /// Freezes the game (time scale 0), lists the stage's skills and shows the sound switch.
    void SetInit();
    /// Restores the time scale and closes.
    void OnHide(const std::string& closeType);
    /// Back: sound 1, then OnHide("Back").
    void Btn_Close();
    /// Home: OnHide("Home"), then the quit confirmation, the game still frozen.
    void Btn_Home();
    /// Turns music and effects on or off together.
    void Btn_Sound();
    void UpdateSoundImage();
    /// One icon per skill id, in order.
    void CreateSkillList(const std::vector<int>& ids);
    /// Shows the tooltip of a pressed icon, hides it on release.
    void IsShowItemSkillTips(ShowSkillTipsArgs args);

  protected:
    void RegistEvent() override;
    void RemoveEvent() override;

  private:
    engine::Callback<void(ShowSkillTipsArgs)> TipsHandler();
};

}  // namespace zumzum
