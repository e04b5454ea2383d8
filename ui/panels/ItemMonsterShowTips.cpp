/*
 * Fills a short introduction for one monster kind and takes it down again by timer. SetInit looks
 * up the row, writes the labels, hangs a preview under skelvoPoint and schedules End, which
 * removes that preview and closes the panel.
 */
#include "ui/panels/ItemMonsterShowTips.h"

#include "MonsterConfigInfo.gen.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

namespace {

// The piece of the row's template as a still picture: no collider, no hit points, the boss mark on a boss.
engine::GameObject* MakePreview(const MonsterConfigInfo& row, engine::Transform* at) {
    // The preview is built from the same template name the row gives for the piece, so the parts
    // that belong to play are switched off below. Collider, hit-point label and BaseMonster are
    // each optional.
    engine::GameObject* go = LoadManager::Load(row.m_stampletName);
    if (go == nullptr) return nullptr;
    go->transform()->SetParent(at, false);
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->SetActive(true);
    if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (BaseMonster* piece = go->GetComponent<BaseMonster>()) {
        if (engine::Text* hp = piece->hpLabel.Get()) hp->gameObject()->SetActive(false);
        piece->isShowBoss(row.m_isBoss == 1);
        piece->PlayIdleAnim();
    }
    return go;
}

}  // namespace

ItemMonsterShowTips* ItemMonsterShowTips::Create(const engine::Ref<engine::Transform>& parent) {
    return Commonfun::InstanceStamplet<ItemMonsterShowTips>(kClassName, parent);
}

void ItemMonsterShowTips::SetInit(int monsterId) {
    const MonsterConfigInfo* row = MonsterConfigInfo::GetInfoById(monsterId);
    // An unknown id leaves before a label, the preview or the timer is touched.
    if (row == nullptr) return;
    if (engine::Text* name = monsterName.Get()) name->SetText(row->m_name);
    if (engine::Text* des = monsterDes.Get()) des->SetText(row->m_des);
    if (engine::Transform* at = skelvoPoint.Get()) preview_ = MakePreview(*row, at);
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    // Without settings the delay is 0, so the tip does not linger.
    DelayFunction::Static_RunFunctionForSeconds(
        DelayFunction::VoidDelegate::bind<&ItemMonsterShowTips::End>(this), gameObject(),
        config ? config->MonsterShowTipsTime : 0.0f);
}

void ItemMonsterShowTips::End() {
    // The preview is null if its template did not load or skelvoPoint is unset; the panel closes
    // either way.
    if (engine::GameObject* preview = preview_.Get()) Destroy(preview);
    PanelClose();
}

}  // namespace zumzum
