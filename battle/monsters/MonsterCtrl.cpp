/*
 * Runs the board-wide steps of the monster phase by walking the grid and calling the pieces.
 * Nearly all of them share one visitor that skips empty cells and placeholders, so a large piece
 * is handled once, at its anchor. The normal round advances the phase counters on which readiness
 * depends, so it has to come before the boss round. The spawn and die effects share one routine,
 * each with its own static pool.
 */
#include "battle/monsters/MonsterCtrl.h"

#include <algorithm>

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

using engine::Vector2Int;

namespace {

constexpr float kEffectSeconds = 0.5f;
/// Rows the diamond revive clears.
constexpr int kReviveRows = 3;

/// The anchor at the cell, null for an empty cell or a placeholder.
BaseMonster* AnchorAt(int column, int row) {
    BaseMonster* piece = GameData::GetCell({column, row});
    return piece == nullptr || piece->isPlaceHolder() ? nullptr : piece;
}

/// Visits every anchor column by column, row by row. Each cell is read when its turn comes, so deaths and
/// spawns made by an earlier visit are seen.
template <class Visit>
void ForEachPiece(Visit visit) {
    // Because cells are read live, a piece that moves to a later cell during the walk would be
    // visited twice.
    for (int column = 0; column < GameData::MonsterXCount; ++column)
        for (int row = 0; row < GameData::MonsterYCount; ++row)
            if (BaseMonster* piece = AnchorAt(column, row)) visit(*piece);
}

bool IsMonster(const BaseMonster& piece) {
    return !piece.isProp() && !piece.isObs();
}

void ShowEffect(ObjPool& pool, std::string_view stamplet, BaseMonster* monster, engine::Transform* parent) {
    // The pool is used only while it holds at least two effects; with none or one, a new effect is
    // created. The same happens if the pool returns null.
    engine::GameObject* effect = pool.size() >= 2 ? pool.Get() : nullptr;
    if (effect == nullptr) effect = CommonFunction::InstanceStamplet(stamplet, parent, false);
    if (effect == nullptr) return;
    const Vector2Int size = monster->GetSizeType();
    // The effect is stretched to the footprint: a 2 by 2 piece gets an effect of scale 2.
    effect->transform()->SetLocalScale(
        {static_cast<float>(size.x), static_cast<float>(size.y), static_cast<float>(size.x)});
    effect->SetActive(true);
    effect->transform()->SetLocalPosition(monster->transform()->localPosition());
    const engine::Ref<engine::GameObject> handle(effect);
    // The pool is captured by reference, which holds because both pools are static. A timer that
    // ends after ClearOnExitScene puts its effect into the fresh pool, unless the effect is gone.
    DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::FromLambda([&pool, handle] {
                                                    if (!handle) return;
                                                    handle->SetActive(false);
                                                    pool.Put(handle);
                                                }),
                                                handle, kEffectSeconds);
}

// Readiness is tested when a piece's turn comes, so a piece that an earlier round has frozen or
// removed does not act.
bool AtkRound(void (BaseMonster::*round)()) {
    bool anyReady = false;
    ForEachPiece([&](BaseMonster& piece) {
        if (!piece.isCanAtk()) return;
        anyReady = true;
        (piece.*round)();
    });
    return anyReady;
}

}  // namespace

void MonsterCtrl::ClearOnExitScene() {
    monsterInPool = ObjPool{};
    monsterDiePool = ObjPool{};
}

void MonsterCtrl::ShowMonsterInEffect(BaseMonster* monster, engine::Transform* parent) {
    ShowEffect(monsterInPool, "monsterInEffect", monster, parent);
}

void MonsterCtrl::ShowMonsterDieEffect(BaseMonster* monster, engine::Transform* parent) {
    ShowEffect(monsterDiePool, "monsterDieEffect", monster, parent);
}

void MonsterCtrl::CheckMonsterReadyAtkAnim() {
    ForEachPiece([](BaseMonster& piece) {
        if (piece.isReadyForNextPhase())
            piece.PlayReadyAtk();
        else
            piece.PlayIdleAnim();
    });
}

bool MonsterCtrl::MonsterNormalAtkRound() {
    // The phase count behind the action intervals: every piece on the board has seen one more phase.
    ForEachPiece([](BaseMonster& piece) { ++piece.curActionNum; });
    // The counters rise in a pass of their own, so each piece has the new count before the first
    // one acts.
    return AtkRound(&BaseMonster::NormalAtkRound);
}

bool MonsterCtrl::MonsterBossAtkRound() {
    // Leaves the counters alone, so the boss round judges readiness by the same phase as the
    // normal round before it.
    return AtkRound(&BaseMonster::BossAtkRound);
}

BaseMonster* MonsterCtrl::FindHpLowerMonster() {
    BaseMonster* lowest = nullptr;
    // Just above a full fraction of 1, so an undamaged piece can be found as well. The comparison
    // is strict: of two equal pieces the first visited wins, in the lower column, then the lower
    // row.
    float bound = 1.1f;
    ForEachPiece([&](BaseMonster& piece) {
        if (IsMonster(piece) && piece.HPProgress() < bound) {
            bound = piece.HPProgress();
            lowest = &piece;
        }
    });
    return lowest;
}

std::vector<BaseMonster*> MonsterCtrl::FindHpLowerMonsterNineList(int range) {
    BaseMonster* centre = FindHpLowerMonster();
    if (centre == nullptr) return {};
    std::vector<BaseMonster*> list{centre};
    // The square is cut off at the board's edges: a centre in column 0 with range 1 covers columns
    // 0 and 1. Rows also stop at MonsterCreateY.
    const int lastColumn = std::min(GameData::MonsterXCount - 1, centre->x + range);
    const int lastRow = std::min({GameData::MonsterCreateY, GameData::MonsterYCount - 1, centre->y + range});
    for (int column = std::max(0, centre->x - range); column <= lastColumn; ++column)
        for (int row = std::max(0, centre->y - range); row <= lastRow; ++row)
            if (BaseMonster* piece = AnchorAt(column, row);
                piece != nullptr && piece != centre && IsMonster(*piece))
                list.push_back(piece);
    return list;
}

void MonsterCtrl::ResurgenceElimMonster() {
    ForEachPiece([](BaseMonster& piece) {
        // Only the anchor row counts, so a large piece anchored in row 2 dies although it reaches
        // higher. Props die too.
        if (piece.y < kReviveRows && !piece.isBoss() && !piece.isObs()) piece.MonsterDeath();
    });
}

void MonsterCtrl::AllMonsterDeath() {
    ForEachPiece([](BaseMonster& piece) {
        // Unlike the revive, this takes bosses as well.
        if (!piece.isObs()) piece.MonsterDeath();
    });
}

bool MonsterCtrl::IsHasMonster(bool isContaisProp) {
    bool found = false;
    ForEachPiece([&](BaseMonster& piece) {
        if (!piece.isObs() && (isContaisProp || !piece.isProp())) found = true;
    });
    return found;
}

// The order of the calls makes the draw order. With two columns it runs (1, 0), (0, 0), (1, 1),
// (0, 1), so changing either loop direction changes which piece covers which.
void MonsterCtrl::UpdateMonsterSibiling() {
    for (int row = 0; row < GameData::MonsterYCount; ++row)
        for (int column = GameData::MonsterXCount - 1; column >= 0; --column)
            if (BaseMonster* piece = AnchorAt(column, row)) piece->UpdateMonsterSiblingIndex();
}

int MonsterCtrl::GetResidualMonsterCount() {
    int count = 0;
    // Props and obstacles are left out; bosses count.
    ForEachPiece([&](BaseMonster& piece) { count += IsMonster(piece) ? 1 : 0; });
    return count;
}

}  // namespace zumzum
