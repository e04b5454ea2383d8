/*
 * Binds a pooled board piece to a monster row and keeps its hit points, drop thresholds and
 * placement. UpdateItem comes first: it sets the row, the hit points, the actions and the cell
 * that the other methods read. Damage then lowers the hit points through SetHP, which caps them,
 * fires the thresholds now due and refreshes the bar, or it hands over to MonsterDeath. The
 * footprint from GetSizeType feeds the scale, the position and the drop area.
 */
#include "battle/monsters/BaseMonster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "battle/BattleEvents.h"
#include "battle/balls/BattleLayers.h"
#include "battle/board/GameData.h"
#include "battle/drops/StageDropManager.h"
#include "battle/effects/EffectSystem.h"
#include "battle/skills/SkillSystem.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {

using engine::Vector2Int;
using engine::Vector3;

bool BaseMonster::isProp() const {
    const eMonsterCharacterType type = GetCharacterType();
    return type == eMonsterCharacterType::eSkillBall || type == eMonsterCharacterType::eAddBall;
}

// A placeholder has no row and answers eNone, so it counts as neither prop nor obstacle. isBoss
// and MonsterID read the row directly and need one.
eMonsterCharacterType BaseMonster::GetCharacterType() const {
    return m_info == nullptr ? eMonsterCharacterType::eNone
                             : static_cast<eMonsterCharacterType>(m_info->m_character);
}

float BaseMonster::HPProgress() const {
    return StartHp == 0 ? 0.0f : static_cast<float>(m_hp) / static_cast<float>(StartHp);
}

Vector2Int BaseMonster::GetSizeType() {
    if (m_info == nullptr || m_info->m_sizeType.empty()) return {0, 0};
    // (-1, -1) means not parsed yet. UpdateItem puts it back, otherwise a reused piece would keep
    // the footprint of its previous row.
    if (sizeType == Vector2Int{-1, -1}) sizeType = m_info->GetSize();
    return sizeType;
}

// With several entries of one type the first wins. The pointer leads into actionList, so it is
// invalid once UpdateItem refills that list.
const MonsterAction* BaseMonster::GetMonsterAction(eMonsterActionType type) const {
    for (const MonsterAction& action : actionList)
        if (action.actionType == type) return &action;
    return nullptr;
}

Vector3 BaseMonster::GetMonsterWorldPos() const {
    return transform()->position();
}

Vector3 BaseMonster::GetMonsterPos(const engine::Transform& targetParent) const {
    return targetParent.InverseTransformPoint(transform()->position());
}

engine::Rect BaseMonster::GetMonsterRect() {
    const Vector3 local = transform()->localPosition();
    const Vector2Int size = GetSizeType();
    return {local.x, local.y, GameData::monsterWidth * static_cast<float>(size.x),
            GameData::monsterWidth * static_cast<float>(size.y)};
}

engine::Vector2 BaseMonster::RandomPoint() {
    return CommonFunction::RandomPointOnRect(GetMonsterRect());
}

Vector3 BaseMonster::GetDropPoint(const engine::Transform& targetParent) {
    const engine::Vector2 point = RandomPoint();
    // The random point is built from localPosition, so it lies in the parent's space and must pass
    // through the parent to reach world space. Without a parent, local and world space are the
    // same.
    engine::Transform* parent = transform()->parent();
    const Vector3 local{point.x, point.y, 0};
    const Vector3 world = parent == nullptr ? local : parent->TransformPoint(local);
    return targetParent.InverseTransformPoint(world);
}

void BaseMonster::UpdateItem(MonsterConfigInfo* info, int hp, Vector2Int pos) {
    isShowHp(false);
    m_info = info;
    // Thresholds and StartHp must both be ready before SetHP, which caps at StartHp and tests the
    // thresholds at once. Lists left from the previous row would fire here.
    BuildThresholds();
    StartHp = whole::ScaleDown(info->m_hpFactor, hp);
    SetHP(StartHp);
    x = pos.x;
    y = pos.y;
    // Equal to (x, y), which makes this piece an anchor and not a placeholder.
    SourcePos = pos;
    hasLeftBoard = false;
    sizeType = {-1, -1};
    // The hit pulse swells the graphic from its own scale by the settings' factor, flat in depth.
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        startScale = skeleton->transform()->localScale();
        const float hit = GameData::ConfigValue(&GameSceneConfig::monsterHitScale);
        endScale = {startScale.x * hit, startScale.y * hit, 1};
    }
    // Counted up at the start of each monster phase: 0 in the piece's first phase.
    curActionNum = -1;
    actionList.clear();
    for (const std::string& text : CommonFunction::SplitFromStringList(info->m_action, "_"))
        actionList.emplace_back(text);
    moveActionList.clear();
    for (const std::string& text : CommonFunction::SplitArrayFromStringList(info->m_moveAction, {"_"}))
        moveActionList.emplace_back(text);
    if (s_enableBoxCollider) s_enableBoxCollider(*this, isProp());
    const Vector2Int size = GetSizeType();
    transform()->SetLocalScale({static_cast<float>(size.x), static_cast<float>(size.y), 1});
    isShowBoss(isBoss());
    UpdateMonsterSiblingIndex();
}

void BaseMonster::SetRectSize(engine::Vector2 size) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta(size);
}

// Neighbouring cells lie one cell plus one gap apart, and a wider piece moves half that step per
// extra cell. With width 100, gap 10, size.x 2 and x 3 the result is 110 * 3.5 = 385, midway
// between columns 3 (330) and 4 (440).
void BaseMonster::SetChessPosAndSize(float singleWidth, float singleHeight, float interval) {
    const Vector2Int size = GetSizeType();
    // Each axis is offset by its own extent, so a 1x2 piece sits across its two rows.
    transform()->SetLocalPosition({(singleWidth + interval) * ((static_cast<float>(size.x) - 1) * 0.5f + x),
                                   (singleHeight + interval) * ((static_cast<float>(size.y) - 1) * 0.5f + y),
                                   0});
    // One cell's size is enough: UpdateItem has already scaled the transform by the footprint, and
    // a larger rectangle would count it twice.
    SetRectSize({singleWidth, singleHeight});
}

void BaseMonster::Damage(int damage, DamageType damageType) {
    // A second contact of the same physics step, or a tick of a bag the piece took off the board.
    if (hasLeftBoard) return;
    // The attribute is a bonus on top of 1: with 0.5, a hit of 50 deals 75.
    const float factor = 1.0f + SkillSystem::Instance()->GetGlobalDamageTypeAttribute(damageType);
    const int dealt = whole::ScaleDown(factor, damage);
    // Damage equal to the remaining hit points kills: 30 dealt at 30 left goes to MonsterDeath.
    if (dealt < m_hp) {
        SetHP(m_hp - dealt);
        PlayHitAnim();
    } else {
        MonsterDeath();
    }
    // A killing hit gets its text and flash too, and the text shows the full damage: 75 dealt to a
    // piece with 10 left still reads as 75.
    const Vector3 onRoot = transform()->root()->InverseTransformPoint(transform()->position());
    DamageFlyArgs args{
        static_cast<int>(damageType), "-" + CommonFunction::NumberUnit(dealt), {onRoot.x, onRoot.y}};
    EffectSystem::Instance()->PlayerHitEffect(damageType, GetMonsterWorldPos());
    GEM::instance()->OnEvent(GameEventEnum::DamageFlyText, args);
}

void BaseMonster::OnTriggerEnter2D(engine::GameObject&) {}

// Only the upper end is capped: 90 of 100 raised by 30 gives 100. The label is written after the
// thresholds fire and reads m_hp again, so a handler that changes the hit points does not leave an
// old number on the bar.
void BaseMonster::SetHP(int value) {
    m_hp = std::min(value, StartHp);
    CheckHpEvent();
    if (hpLabel) {
        hpLabel->SetText(CommonFunction::NumberUnit(m_hp));
        if (HpProgress) HpProgress->SetFillAmount(HPProgress());
    }
}

// Assigns all three lists anew, which drops whatever an earlier binding left pending. A row text
// of 0.3_0.8 is kept as 0.8, 0.3.
void BaseMonster::BuildThresholds() {
    auto read = [](const std::string& text) {
        std::vector<float> list = CommonFunction::SplitFromFloatList(text, "_");
        // Values closer than 0.01 compare as equal.
        std::stable_sort(list.begin(), list.end(),
                         [](float a, float b) { return static_cast<int>((b - a) * 100) < 0; });
        return list;
    };
    PopHpPercentList = read(m_info->m_popHpProb);
    PopSkillPercentList = read(m_info->m_popSkillProb);
    PopAddBallPercentList = read(m_info->m_popAddBallProb);
}

// One large hit can pass several thresholds. With StartHp 100, a fall to 20 gives 0.2, so a list
// of 0.8, 0.5, 0.1 yields two drops and keeps 0.1. Taken entries do not return when the piece is
// healed, so each fires at most once per binding.
void BaseMonster::CheckHpEvent() {
    if (m_info == nullptr || isProp()) return;
    const float fraction = HPProgress();
    // Due thresholds leave their list before they fire, so a handler that changes hit points sees it settled.
    auto takeDue = [fraction](std::vector<float>& list) {
        int due = 0;
        std::erase_if(list, [&](float threshold) { return fraction <= threshold && ++due > 0; });
        return due;
    };
    const int health = takeDue(PopHpPercentList);
    const int skill = takeDue(PopSkillPercentList);
    const int addBall = takeDue(PopAddBallPercentList);
    for (int k = 0; k < health; ++k)
        StageDropManager::instance()->DropHpHealth(this);
    for (int k = 0; k < skill; ++k)
        StageDropManager::instance()->DropSkillBall(this);
    for (int k = 0; k < addBall; ++k)
        GEM::instance()->OnEvent(GameEventEnum::AddBallsWipeOut, this);
}

// Restores the defaults of these fields only; normalMoveDir keeps its value.
void BaseMonster::ResetMoveData() {
    isMove = false;
    isNotIntercept = true;
    isObsIntercept = false;
    MovedPos = {0, 0};
}

// Adding a status that is already present changes nothing, so statuses do not stack and a single
// RemoveBuff ends one.
void BaseMonster::AddBuff(BuffSpecialStatus status) {
    buffCounter.try_emplace(status, 1);
}

void BaseMonster::isShowHp(bool isShow) {
    if (hpLabel) {
        if (engine::Transform* bar = hpLabel->transform()->parent()) bar->gameObject()->SetActive(isShow);
    }
    isShowShadow(isShow);
}

void BaseMonster::isShowShadow(bool isShadow) {
    if (shadow) shadow->SetActive(isShadow);
}

void BaseMonster::isShowBoss(bool isShowBoss) {
    if (bossGo) bossGo->SetActive(isShowBoss);
}

void BaseMonster::UpdateMonsterSiblingIndex() {
    transform()->SetSiblingIndex(1);
}

void BaseMonster::SetMonsterTopSiblingIndex() {
    transform()->SetSiblingIndex(GameData::MonsterYCount * 10);
}

// References to objects inside the template are redirected to the clone's own copies. A new
// reference of that kind needs its line here, or clones would go on using the template's object.
void BaseMonster::RemapReferences(const engine::CloneMap& map) {
    map.Remap(hpLabel);
    map.Remap(HpProgress);
    map.Remap(remoteShootPoint);
    map.Remap(bossGo);
    map.Remap(highLight);
    map.Remap(shadow);
}

bool BaseMonster::IsBall(const engine::GameObject& other) {
    return other.layer() == BattleLayers::BallLayer();
}

}  // namespace zumzum
