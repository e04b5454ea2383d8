#include "ui/panels/PanelStageGuide.h"

#include "battle/GameCtrl.h"
#include "battle/player/PlayerCtrl.h"
#include "data/player/LocalData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/Commonfun.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

namespace {

constexpr int kSheet = 1;
constexpr int kOnAvatar = 1;

}  // namespace

PanelStageGuide* PanelStageGuide::Create() {
    return Commonfun::InstanceStamplet<PanelStageGuide>(kClassName, LayerControl::Overlay);
}

std::vector<StageGuideInfo*> PanelStageGuide::StepsAt(int layersSpawned) {
    std::vector<StageGuideInfo*> steps;
    for (StageGuideInfo* row : StageGuideInfo::GetAllInfo(kSheet))
        if (row->m_layer == layersSpawned) steps.push_back(row);
    return steps;
}

bool PanelStageGuide::isLastStep(const StageGuideInfo& row) {
    const std::vector<StageGuideInfo*> all = StageGuideInfo::GetAllInfo(kSheet);
    return !all.empty() && all.back() == &row;
}

void PanelStageGuide::SetInit(std::vector<StageGuideInfo*> steps) {
    if (engine::Text* blinking = continueLabel.Get())
        engine::Tween::Fade(blinking, 0.0f, kBlinkSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    showList = std::move(steps);
    StartGuide();
}

void PanelStageGuide::Btn_Close() {
    Commonfun::PlayAudio(kTapSound);
    StartGuide();
}

void PanelStageGuide::StartGuide() {
    if (gameObject()->IsDestroyRequested()) return;  // a tap in the frame the panel went
    if (curGuideID >= static_cast<int>(showList.size())) {
        Destroy(gameObject());
        return;
    }
    const StageGuideInfo& row = *showList[curGuideID];
    if (isLastStep(row)) {
        LocalData::SetisLaucherEntryLevel(false);
        engine::Log::Info(
            "PanelStageGuide: the home tutorial pointer is not built; it would start at step 1");
    }
    if (row.m_isShowGuideAnim) {
        GEM::instance()->OnEvent(GameEventEnum::ShowGuideAnim);
        Destroy(gameObject());
        return;
    }
    if (engine::RectTransform* spotlight = mask.Get()) {
        spotlight->SetSizeDelta({row.m_pointRadius, row.m_pointRadius});
        spotlight->SetLocalScale({kSpotlightStartScale, kSpotlightStartScale, 1});
        engine::Tween::Scale(spotlight, 1.0f, kSpotlightSeconds);
    }
    const engine::Vector2 centre = CentreOf(row);
    for (engine::Transform* placed : {static_cast<engine::Transform*>(mask.Get()), tips.Get()})
        if (placed != nullptr) placed->SetLocalPosition({centre.x, centre.y, 0});
    Commonfun::SetLabel(tipsLabel, row.m_des);
    ++curGuideID;
}

engine::Vector2 PanelStageGuide::CentreOf(const StageGuideInfo& row) {
    PlayerCtrl* avatar = PlayerCtrl::Current();
    if (row.m_specialType != kOnAvatar || avatar == nullptr) return row.m_pointPos;
    // The avatar's place in the battle scene, whose design frame the full-screen panel shares.
    engine::Vector3 at = avatar->transform()->localPosition();
    if (GameCtrl* scene = avatar->gameObject()->GetComponentInParent<GameCtrl>())
        at = scene->transform()->InverseTransformPoint(avatar->transform()->position());
    return {at.x, at.y + kAvatarLift};
}

}  // namespace zumzum
