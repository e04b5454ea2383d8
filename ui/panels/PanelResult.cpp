/*
 * Shows one stage outcome and settles it in the same call. SetInit reads the old level and
 * experience, grants the rewards through StageSettlement, then animates the bar towards the new
 * values and lists the reward cells. Closing destroys the panel and hands two steps to the
 * scene-switch bar, which leaves the battle and then builds the home screen. The panel made last
 * is remembered in s_last, through which Open finds it.
 */
#include "ui/panels/PanelResult.h"

#include <memory>

#include "battle/GameCtrl.h"
#include "battle/StageSettlement.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"
#include "ui/panels/ItemAward.h"
#include "ui/panels/ItemEquip.h"
#include "ui/panels/ItemScroll.h"
#include "ui/panels/ItemTopBar.h"
#include "ui/panels/PanelLoadingLevel.h"
#include "ui/tweens/AniImageFill.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

PanelResult* PanelResult::Create() {
    PanelResult* panel = Commonfun::InstanceStamplet<PanelResult>(kClassName, LayerControl::Overlay);
    s_last = panel;
    return panel;
}

PanelResult* PanelResult::Open() {
    PanelResult* panel = s_last.Get();
    // A panel can still be reached through s_last after its destruction was requested, so that
    // case is ruled out separately.
    return panel != nullptr && !panel->gameObject()->IsDestroyRequested() ? panel : nullptr;
}

void PanelResult::SetInit(const StageResultArgs& args) {
    // Tests whether the optional holds a value, not the outcome: after a loss it holds false and
    // still blocks a second call.
    if (m_isPass) return;  // one grant per panel
    m_isPass = args.isPass;
    Commonfun::PlayAudio(kOpenSound);
    if (engine::Text* blinking = tips.Get())
        engine::Tween::Fade(blinking, kBlinkAlpha, kBlinkSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    Data& data = *Data::Instance();
    const int layers = GameData::CurStageLayer - 1;
    Commonfun::SetLabel(LevelLabel, std::string(kLevelPrefix) + NumberText::IntegerText(data.HomeLevelIndex));
    Commonfun::SetLabel(layerLabel, NumberText::IntegerText(layers));
    Commonfun::SetActive(false, newRecord);
    Commonfun::SetActive(args.isPass, winTitle);
    Commonfun::SetActive(!args.isPass, loseTitle);
    // Must be read before Grant, which moves the experience. The bar starts from the old fraction,
    // and the label keeps the old level until a level-up has filled the bar.
    const float start = data.ProgressValue();
    Commonfun::SetLabel(expLevelLabel, data.LvDes());

    const bool levelled = StageSettlement::Grant(args);

    // From 0.7 with a level-up, the bar runs to 1 and OnExpBarFull then refills it from 0. Without
    // one it goes straight from, say, 0.3 to 0.5.
    if (levelled)
        AniImageFill::Create(expProgress.Get(), start, 1, kFullFillSeconds, kFullFillDelay,
                             AniBase::Done::bind<&PanelResult::OnExpBarFull>(this));
    else
        AniImageFill::Create(expProgress.Get(), start, data.ProgressValue(), kFillSeconds, 0);
    CreateResultAwardList(args);
}

// The grant is already stored by now, so both reads give the new state. Several levels gained at
// once still play one full bar and then show the final level.
void PanelResult::OnExpBarFull() {
    Commonfun::PlayAudio(kLevelUpSound);
    const Data& data = *Data::Instance();
    Commonfun::SetLabel(expLevelLabel, data.LvDes());
    AniImageFill::Create(expProgress.Get(), 0, data.ProgressValue(), kRefillSeconds, 0);
}

void PanelResult::CreateResultAwardList(const StageResultArgs& args) {
    engine::GridLayoutGroup* grid = awardParent.Get();
    if (grid == nullptr) return;
    const engine::Vector2 size = grid->cellSize();
    const engine::Ref<engine::Transform> parent(grid->transform());
    for (const AwardInfo& line : args.awardList)
        if (ItemAward* cell = ItemAward::Create(parent)) cell->SetInit(line, size);
    // The cell gets its own copy, since args is only borrowed for this call.
    for (const EquipInfo& item : args.equipList)
        if (ItemEquip* cell = ItemEquip::Create(parent))
            cell->SetGameDrop(std::make_shared<EquipInfo>(EquipInfo::Clone(item)), size);
    for (const ScrollInfo& scroll : args.scrollList)
        if (ItemScroll* cell = ItemScroll::Create(parent)) cell->SetInit(scroll, false, size);
}

void PanelResult::OnCloseClick() {
    if (gameObject()->IsDestroyRequested()) return;  // a second tap before the panel is gone
    Destroy(gameObject());
    // Neither step may touch this panel: they run on later frames, after its destruction was
    // requested. Hence a lambda without captures and a static method.
    if (PanelLoadingLevel* bar = PanelLoadingLevel::Create())
        bar->SetInit({[] {
                          if (GameCtrl* ctrl = GameCtrl::Instance()) ctrl->OnExitGameScene();
                      },
                      &PanelResult::PanelMainScrollViewCreate});
}

void PanelResult::PanelMainScrollViewCreate() {
    if (ItemTopBar* bar = ItemTopBar::Create()) bar->SetInit();
    engine::Log::Info("PanelResult: the home screen's bottom bar and pages are not built yet");
}

}  // namespace zumzum
