/*
 * Walks the player through the guide rows of one layer, one step per tap. SetInit either starts at
 * once or, while monster cards are on screen, hides the panel and lets Update start it when they
 * are gone. StartGuide is the single way forward: it shows the row at curGuideID, or destroys the
 * panel when none is left. For each shown row SpotlightOf gives the place and size of the
 * highlight, and TipsPlace keeps the text box within the panel.
 */
#include "ui/panels/PanelStageGuide.h"

#include <algorithm>

#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/player/PlayerCtrl.h"
#include "data/player/LocalData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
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

// Compares addresses, not contents, so row must be the sheet's own row. StepsAt hands out such
// pointers; a copied row would never count as last.
bool PanelStageGuide::isLastStep(const StageGuideInfo& row) {
    const std::vector<StageGuideInfo*> all = StageGuideInfo::GetAllInfo(kSheet);
    return !all.empty() && all.back() == &row;
}

void PanelStageGuide::SetInit(std::vector<StageGuideInfo*> steps) {
    if (engine::Text* blinking = continueLabel.Get())
        engine::Tween::Fade(blinking, 0.0f, kBlinkSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    showList = std::move(steps);
    waiting_ = CardsShowing();
    if (waiting_)
        ShowPanel(false);
    else
        StartGuide();
}

void PanelStageGuide::Update() {
    // Polled each frame, but it passes only once: waiting_ is cleared before the guide starts.
    if (!waiting_ || CardsShowing()) return;
    waiting_ = false;
    ShowPanel(true);
    StartGuide();
}

bool PanelStageGuide::CardsShowing() {
    GameCtrl* scene = GameCtrl::Instance();
    const engine::Transform* cards = scene ? scene->monsterShowTipsParent.Get() : nullptr;
    // A missing scene or card parent counts as no cards, so the guide starts instead of waiting
    // for something that can't go away.
    return cards != nullptr && cards->childCount() > 0;
}

void PanelStageGuide::ShowPanel(bool shown) {
    // Only the alpha changes. The object stays active, so Update can keep watching the cards, and
    // Btn_Close has to refuse taps itself through waiting_.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(shown ? 1.0f : 0.0f);
}

void PanelStageGuide::Btn_Close() {
    if (waiting_) return;
    Commonfun::PlayAudio(kTapSound);
    StartGuide();
}

void PanelStageGuide::StartGuide() {
    if (gameObject()->IsDestroyRequested()) return;  // a tap in the frame the panel went
    // curGuideID is the next row to show. With two rows, SetInit shows row 0, the first tap shows
    // row 1 and the second tap ends the panel; an empty list ends it at once.
    if (curGuideID >= static_cast<int>(showList.size())) {
        Destroy(gameObject());
        return;
    }
    const StageGuideInfo& row = *showList[curGuideID];
    // The flag is stored when the last row comes up, not when it is tapped away. It stands ahead
    // of the animation branch, which returns early, so a last row with an animation stores it too.
    if (isLastStep(row)) {
        LocalData::SetisLaucherEntryLevel(false);
        engine::Log::Info(
            "PanelStageGuide: the home tutorial pointer is not built; it would start at step 1");
    }
    // Such a row hands over to the animation and ends the panel, so rows after it in the list are
    // not shown.
    if (row.m_isShowGuideAnim) {
        GEM::instance()->OnEvent(GameEventEnum::ShowGuideAnim);
        Destroy(gameObject());
        return;
    }
    const Spotlight spot = SpotlightOf(row);
    if (engine::RectTransform* spotlight = mask.Get()) {
        spotlight->SetSizeDelta(spot.size);
        spotlight->SetLocalScale({kSpotlightStartScale, kSpotlightStartScale, 1});
        engine::Tween::Scale(spotlight, 1.0f, kSpotlightSeconds);
        spotlight->SetLocalPosition({spot.centre.x, spot.centre.y, 0});
    }
    if (engine::Transform* box = tips.Get()) {
        const engine::Vector2 at = TipsPlace(spot.centre);
        box->SetLocalPosition({at.x, at.y, 0});
    }
    Commonfun::SetLabel(tipsLabel, row.m_des);
    ++curGuideID;
}

namespace {

// A piece's place in the battle scene, whose design frame the full-screen panel shares.
engine::Vector2 InScene(const engine::Transform& piece) {
    engine::Vector3 at = piece.localPosition();
    // A local position is relative to the piece's own parent, so pieces under different parents
    // could not be compared. Going through world space puts them all in the scene's frame; the
    // local value remains only when no GameCtrl is found above the piece.
    if (GameCtrl* scene = piece.gameObject()->GetComponentInParent<GameCtrl>())
        at = scene->transform()->InverseTransformPoint(piece.position());
    return {at.x, at.y};
}

}  // namespace

PanelStageGuide::Spotlight PanelStageGuide::SpotlightOf(const StageGuideInfo& row) {
    // Despite its name, m_pointRadius is used as the full side: 120 gives a spotlight of 120 by
    // 120.
    const engine::Vector2 square{row.m_pointRadius, row.m_pointRadius};
    if (row.m_specialType == kOnAvatar) {
        PlayerCtrl* avatar = PlayerCtrl::Current();
        if (avatar == nullptr) return {row.m_pointPos, square};
        const engine::Vector2 at = InScene(*avatar->transform());
        return {{at.x, at.y + kAvatarLift}, square};
    }
    if (row.m_specialType != kOnOrbs) return {row.m_pointPos, square};
    // The box around every orb on the board, at least the step's size.
    bool any = false;
    engine::Vector2 low, high;
    for (const engine::Ref<BaseMonster>& piece : GameData::monsterArr) {
        if (piece == nullptr || !piece->isProp() || !piece->gameObject()->activeInHierarchy()) continue;
        const engine::Vector2 at = InScene(*piece->transform());
        // The first orb sets both corners, so their initial values never enter the box.
        low = any ? engine::Vector2{std::min(low.x, at.x), std::min(low.y, at.y)} : at;
        high = any ? engine::Vector2{std::max(high.x, at.x), std::max(high.y, at.y)} : at;
        any = true;
    }
    if (!any) return {row.m_pointPos, square};
    // Positions are single points, so a piece's width and a margin are added to the span. With a
    // reach of 100, orbs at (-100, 0) and (100, 50) give centre (0, 25) and size 300 by 150; a row
    // size of 200 raises the height to 200.
    const float reach = GameData::monsterWidth + kOrbMargin;
    return {{(low.x + high.x) / 2, (low.y + high.y) / 2},
            {std::max(row.m_pointRadius, high.x - low.x + reach),
             std::max(row.m_pointRadius, high.y - low.y + reach)}};
}

engine::Vector2 PanelStageGuide::TipsPlace(engine::Vector2 centre) const {
    const auto* panel = GetComponent<engine::RectTransform>();
    const engine::Transform* box = tips ? tips->Find("Box") : nullptr;
    const auto* boxRect = box ? box->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (panel == nullptr || boxRect == nullptr) return centre;
    // Half the spare width is how far the box may move from the middle. A panel of 1080 and a box
    // of 800 leave 140, so a centre of 300 becomes 140 and -50 stays. A box wider than the panel
    // gives 0, which keeps it in the middle and the bounds of clamp in order.
    const float room = std::max(0.0f, (panel->rect().width - boxRect->rect().width) / 2);
    return {std::clamp(centre.x, -room, room), centre.y};
}

}  // namespace zumzum
