/*
 * Drives the battle display's floating damage texts and its ball-count label. A DamageFlyText
 * event takes an object from the pool or creates one, animates it with tweens and hands it back
 * through ReturnText when the sequence ends. RegistEvent and RemoveEvent attach and detach that
 * path, and SetInit fills the pool beforehand.
 */
#include "ui/panels/PanelGame.h"

#include <string>

#include "DamageColorInfo.gen.h"
#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "data/tables/PlaceholderText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundation/events/GEM.h"
#include "foundation/resources/LoadManager.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

namespace {

// The damage text in the colour row's format; the plain text when the row is missing.
std::string Coloured(int colorId, const std::string& text) {
    const DamageColorInfo* row = DamageColorInfo::GetInfoById(colorId);
    return row != nullptr ? PlaceholderText::Format(row->m_color, std::vector<std::string>{text}) : text;
}

}  // namespace

// On the battle's layer, under the loading screens, the pop-ups and the toasts: a pause button over the
// launch bar or a revive's dimmed backdrop would be pressed by mistake.
PanelGame* PanelGame::Create() {
    return Commonfun::InstanceStamplet<PanelGame>(kClassName, LayerControl::Overlay);
}

void PanelGame::SetInit() {
    InitPool();
}

void PanelGame::InitPool() {
    textPools = ObjPool{};
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject* text = Commonfun::InstanceStamplet(kDamageText, DamageParent, false);
        // A missing template would fail on each further round as well, so the loop ends here;
        // TakeText copes with an empty pool.
        if (text == nullptr) return;
        text->SetActive(false);
        textPools.Put(text);
    }
}

void PanelGame::SetCurBallPos(float x, float y, float z) {
    if (engine::Text* label = curBallCount.Get()) label->transform()->SetLocalPosition({x, y, z});
}

void PanelGame::FadeBallCount(float alpha, float seconds) {
    engine::Text* label = curBallCount.Get();
    if (label == nullptr) return;
    // A fade still running would go on writing alpha and override the new value, so it is stopped
    // even when the change is immediate.
    ballCountFade_.Kill();
    if (seconds > 0) {
        ballCountFade_ = engine::Tween::Fade(label, alpha, seconds);
        return;
    }
    engine::Color colour = label->color();
    colour.a = alpha;
    label->SetColor(colour);
}

engine::Vector2 PanelGame::GetRandomPos() const {
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    if (!config) return {};
    return {engine::Random::Range(config->damageTextXRandomPos.x, config->damageTextXRandomPos.y),
            engine::Random::Range(config->damageTextYRandomPos.x, config->damageTextYRandomPos.y)};
}

engine::GameObject* PanelGame::TakeText() {
    // From ten free texts, nine can be taken before one is left; a tenth shown at the same time is
    // newly created. It joins the pool when returned, so the pool can grow past kPoolSize.
    if (textPools.size() >= kLeastFreeToReuse)
        if (engine::GameObject* free = textPools.Get()) return free;
    return Commonfun::InstanceStamplet(kDamageText, DamageParent, false);
}

void PanelGame::ReturnText(engine::Ref<engine::GameObject> text) {
    // The reference is null if the object was destroyed while its animation ran; such a text must
    // not enter the pool.
    if (text == nullptr) return;
    text->SetActive(false);
    textPools.Put(text);
}

void PanelGame::DamageFlyText(DamageFlyArgs args) {
    engine::GameObject* go = TakeText();
    if (go == nullptr) return;
    go->SetActive(true);
    engine::Transform* at = go->transform();
    const engine::Vector2 offset = GetRandomPos();
    at->SetLocalPosition({args.showPos.x + offset.x, args.showPos.y + offset.y, 0});
    // A reused text still has the full scale and alpha of its last showing, so both are reset to
    // zero before the tweens start.
    at->SetLocalScale(engine::Vector3::zero());
    engine::Text* text = go->GetComponentInChildren<engine::Text>();
    if (text != nullptr) {
        engine::Color colour = text->color();
        colour.a = 0;
        text->SetColor(colour);
        text->SetText(Coloured(args.colorId, args.str));
        engine::Tween::Fade(text, 1, kPopSeconds);
    }
    const engine::Ref<engine::GameObject> shown = go;
    // The closure holds a reference rather than a bare this, so a sequence that completes after
    // the panel is gone does nothing.
    const engine::Ref<PanelGame> self = this;
    // Two pops of 0.2 s make 0.4 s, equal to kRiseSeconds. If the rise were made longer, the text
    // would go back to the pool while still moving.
    engine::Sequence::Create(go)
        .Append(engine::Tween::Scale(at, kPopScale, kPopSeconds))
        .Append(engine::Tween::Scale(at, 1, kPopSeconds))
        .OnComplete([self, shown] {
            if (PanelGame* panel = self.Get()) panel->ReturnText(shown);
        });
    // The target is absolute and leaves out the random y offset, so texts that start at different
    // heights end on the same line.
    engine::Tween::LocalMoveY(at, args.showPos.y + GameData::monsterWidth, kRiseSeconds);
}

// Adding and removing both use this one binding, so the callback given to RemoveEvent matches the
// one registered.
engine::Callback<void(DamageFlyArgs)> PanelGame::DamageFlyHandler() {
    return engine::Callback<void(DamageFlyArgs)>::bind<&PanelGame::DamageFlyText>(this);
}

void PanelGame::RegistEvent() {
    GEM::instance()->AddEvent(GameEventEnum::DamageFlyText, DamageFlyHandler());
}

void PanelGame::RemoveEvent() {
    GEM::instance()->RemoveEvent(GameEventEnum::DamageFlyText, DamageFlyHandler());
}

void PanelGame::Destroy() {
    textPools.Clear();
}

}  // namespace zumzum
