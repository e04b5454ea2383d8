/*
 * Keeps the buffs of one piece and mirrors their special statuses onto it. Adding a buff stacks or
 * refreshes it by its row's limit, and UpdateMonsterBuff then brings the piece and its effect
 * objects in line with the status counts. The turn tick counts every buff down, and a hit in that
 * walk can clear this same bag. Cleared lists are therefore parked until the walk is over, and the
 * piece is updated only if it survived.
 */
#include "battle/buffs/BuffBag.h"

#include <algorithm>
#include <string>

#include "BuffDataInfo.gen.h"
#include "battle/BattleTexts.h"
#include "battle/buffs/BuffDamage.h"
#include "battle/buffs/BuffStatus.h"
#include "battle/effects/EffectSystem.h"
#include "battle/monsters/BaseMonster.h"
#include "engine/core/Log.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {
namespace {

constexpr std::string_view kStatusEffectTemplate = "monsterBuff_";

}  // namespace

BuffBag::BuffBag(BaseMonster& monster) : _monster(&monster) {}

BaseMonster* BuffBag::Monster() const {
    return _monster.Get();
}

void BuffBag::AddBuff(int buffID) {
    if (const BuffDataInfo* row = BuffDataInfo::GetInfoById(buffID)) AddBuff(*row);
}

// With a limit of 2 and a hold of 4 turns, the first two calls each add a buff. If those have 3
// and 1 turns left at the third call, the one with 1 goes back to 4 and the count stays 2.
void BuffBag::AddBuff(const BuffDataInfo& row) {
    std::vector<std::unique_ptr<BuffBase>>& list = _buffs[row.m_Id];
    if (static_cast<int>(list.size()) < row.m_maxLimit) {
        std::unique_ptr<BuffBase> buff =
            CreateBuff(row.m_Type, row.m_Id, row.m_holdRound,
                       static_cast<BuffSpecialStatus>(row.m_damageType), row.m_Params);
        // No buff was made, so nothing is stacked; the row's list stays in the bag, possibly
        // empty, which the tick tolerates.
        if (buff == nullptr) return;
        // The buff is given the bag before it joins the list, and the piece is updated only after
        // both steps.
        buff->OnBuffAdd(*this);
        list.push_back(std::move(buff));
        UpdateMonsterBuff();
        return;
    }
    // A one-turn buff is not refreshed.
    if (row.m_holdRound == 1) return;
    if (!list.empty()) {
        auto fewest = std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a->_holdRound < b->_holdRound;
        });
        (*fewest)->_holdRound = row.m_holdRound;
        return;
    }
    engine::Log::Error(std::string(BattleTexts::kBuffLimitZero) + std::to_string(row.m_Id));
}

std::unique_ptr<BuffBase> BuffBag::CreateBuff(std::string_view buffType, int buffId, int holdRound,
                                              BuffSpecialStatus type, const std::vector<float>& paramList) {
    if (buffType == "BuffDamage") {
        if (paramList.empty()) {
            engine::Log::Error("BuffData " + std::to_string(buffId) +
                               ": a damage buff needs its damage factor");
            return nullptr;
        }
        return std::make_unique<BuffDamage>(buffId, holdRound, type, paramList[0]);
    }
    if (buffType == "BuffStatus") return std::make_unique<BuffStatus>(buffId, holdRound, type);
    return nullptr;
}

// Works from the status counts, not from the buff lists. Each live status is reported to the piece
// again at every call, and an entry at 0 is withdrawn again at every call, so the piece is brought
// back in line whatever changed in between.
void BuffBag::UpdateMonsterBuff() {
    BaseMonster* monster = Monster();
    if (monster == nullptr) return;
    for (const auto& [status, count] : _specialStatusCounter) {
        if (count > 0) {
            ShowStatusEffect(*monster, status);
            monster->AddBuff(status);
            continue;
        }
        // Withdrawn even when the status had no effect object to hide, so an ended status never lingers.
        monster->RemoveBuff(status);
        auto effect = _buffEffectCounter.find(status);
        if (effect != _buffEffectCounter.end() && effect->second) effect->second->SetActive(false);
    }
}

void BuffBag::ShowStatusEffect(BaseMonster& monster, BuffSpecialStatus status) {
    engine::Ref<engine::GameObject>& effect = _buffEffectCounter[status];
    // Also true when an earlier object has been freed. If the template gives nothing, the empty
    // entry stays and the next update tries again. A status of value 3 uses "monsterBuff_3".
    if (!effect) {
        const std::string id = std::string(kStatusEffectTemplate) + std::to_string(static_cast<int>(status));
        effect = CommonFunction::InstanceStamplet(id, monster.transform(), false);
        if (!effect) return;
    }
    effect->SetActive(true);
}

void BuffBag::OnPlayerRoundStart() {
    BaseMonster* monster = Monster();
    if (monster == nullptr) return;
    const engine::Vector3 at = monster->GetMonsterWorldPos();
    // Shown before the count-down, so a status whose last buff ends in this tick still gets its
    // effect. The status number doubles as the damage type.
    for (const auto& [status, count] : _specialStatusCounter)
        if (count >= 1)
            EffectSystem::Instance()->ShowBuffDamageEffect(static_cast<DamageType>(status), {at.x, at.y});

    // The flag must cover the whole walk: it makes ClearBuff park the lists instead of destroying
    // a buff whose UpdateHoldRound is still running. The parked lists are freed only once the walk
    // has returned.
    _ticking = true;
    const bool pieceSurvived = CountDownBuffs();
    _ticking = false;
    _retired.clear();
    if (pieceSurvived) UpdateMonsterBuff();
}

bool BuffBag::CountDownBuffs() {
    // Walked by index and looked up again after every count-down: a hit that kills the piece empties the bag.
    for (size_t idIndex = 0; idIndex < _buffs.size(); ++idIndex) {
        const int id = (_buffs.begin() + static_cast<std::ptrdiff_t>(idIndex))->first;
        // Going from the back lets an ended buff be erased without moving those still to visit:
        // with three buffs, erasing index 2 leaves 1 and 0 in place. An emptied list keeps its id,
        // so idIndex stays right too.
        for (size_t k = _buffs.Find(id)->size(); k-- > 0;) {
            BuffBase* buff = (*_buffs.Find(id))[k].get();
            buff->UpdateHoldRound();
            std::vector<std::unique_ptr<BuffBase>>* list = _buffs.Find(id);
            // The id is gone, so the bag was cleared during the hit. Neither the list nor buff may
            // be used from here on.
            if (list == nullptr) return false;
            if (buff->_holdRound == 0) list->erase(list->begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    return true;
}

bool BuffBag::HasBuffSpecialStatus(BuffSpecialStatus status) const {
    return _specialStatusCounter.Contains(status);
}

// Does not withdraw the statuses from the piece; a caller that needs that must do it first, as
// Dispose does.
void BuffBag::ClearBuff() {
    if (_ticking) _retired.push_back(std::move(_buffs));
    // Outside a tick this destroys the buffs at once; after the move above it gives the bag a
    // definite empty state.
    _buffs = {};
    _specialStatusCounter.Clear();
    for (auto& [status, effect] : _buffEffectCounter)
        if (effect) effect->SetActive(false);
}

// The statuses are withdrawn first, because ClearBuff empties the counter that lists them.
void BuffBag::Dispose() {
    if (BaseMonster* monster = Monster())
        for (const auto& [status, count] : _specialStatusCounter)
            monster->RemoveBuff(status);
    ClearBuff();
    for (auto& [status, effect] : _buffEffectCounter)
        engine::Object::Destroy(effect.Get());
    _buffEffectCounter.clear();
}

}  // namespace zumzum
