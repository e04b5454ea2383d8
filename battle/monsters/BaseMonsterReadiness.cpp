/*
 * Answers whether a piece may act or move in a given monster phase. The queries look for an action
 * type in the piece's configured lists and compare its interval with the phase counter, all
 * through one shared test. Ice is checked on top of that test, so the plain "run" queries and
 * isRoundMove ignore it. Nothing here changes the piece.
 */
#include <algorithm>
#include <iterator>

#include "battle/monsters/BaseMonster.h"

namespace zumzum {

namespace {

// Interval 3 is due at turns 0, 3 and 6, interval 0 at turn 0 only, and interval -1 at every turn.
// If a type is listed more than once, one due entry is enough; an empty list is never due.
bool IsDue(const std::vector<MonsterAction>& list, eMonsterActionType type, int turn) {
    return std::any_of(list.begin(), list.end(), [&](const MonsterAction& action) {
        if (action.actionType != type) return false;
        // Must come before the next test, which would otherwise limit -1 to turn 0.
        if (action.actionInterval == -1) return true;
        if (action.actionInterval <= 0) return turn == 0;
        return turn >= 0 && turn % action.actionInterval == 0;
    });
}

}  // namespace

bool BaseMonster::isCanRunAction(eMonsterActionType action) const {
    return IsDue(actionList, action, curActionNum);
}

// Moves have their own list but share the counter with the actions.
bool BaseMonster::isCanRunMoveAction(eMonsterActionType action) const {
    return IsDue(moveActionList, action, curActionNum);
}

// The one attack query here that also depends on where the piece stands.
bool BaseMonster::isCanButtomAtk() const {
    return isButtom() && isCanRunAction(eMonsterActionType::eButoomAtk) && !isIce();
}
bool BaseMonster::isCanRemoteShootAtk() const {
    return isCanRunAction(eMonsterActionType::eShootAtk) && !isIce();
}
// The summon does nothing but log, so it counts as ready like every other action: due and not frozen.
bool BaseMonster::isCanSummonMonster() const {
    return isCanRunAction(eMonsterActionType::eSummonMonster) && !isIce();
}
bool BaseMonster::isCanHealMonster() const {
    return isCanRunAction(eMonsterActionType::eHealHP) && !isIce();
}
bool BaseMonster::isCanHealNineMonster() const {
    return isCanRunAction(eMonsterActionType::eHealNineHp) && !isIce();
}
bool BaseMonster::isCanShootDoubleAtk() const {
    return isCanRunAction(eMonsterActionType::eShootDoubleAtk) && !isIce();
}
bool BaseMonster::isCanAtk() const {
    return CanAtkAt(curActionNum);
}

// With interval 3 and a counter of 2 this is true while isCanAtk is false, because 3 % 3 is 0.
bool BaseMonster::isReadyForNextPhase() const {
    // The counter rises as the monster phase starts.
    return CanAtkAt(curActionNum + 1);
}

// Takes the turn as a parameter so that the present phase and the next are judged by the same
// rule.
bool BaseMonster::CanAtkAt(int turn) const {
    if (isIce()) return false;
    if (isButtom() && IsDue(actionList, eMonsterActionType::eButoomAtk, turn)) return true;
    // A new action that works from any row must be added here too, or a piece that has only that
    // action never counts as ready and the attack rounds pass it over.
    constexpr eMonsterActionType kAnywhere[] = {
        eMonsterActionType::eShootAtk, eMonsterActionType::eSummonMonster, eMonsterActionType::eHealHP,
        eMonsterActionType::eHealNineHp, eMonsterActionType::eShootDoubleAtk};
    return std::any_of(std::begin(kAnywhere), std::end(kAnywhere),
                       [&](eMonsterActionType type) { return IsDue(actionList, type, turn); });
}

bool BaseMonster::isCanNormalMove() const {
    return isCanRunMoveAction(eMonsterActionType::eNormalMove) && !isIce();
}
bool BaseMonster::isCanJumpMove() const {
    return isCanRunMoveAction(eMonsterActionType::eJumpMove) && !isIce();
}
bool BaseMonster::isCanJumpMoveExtrusion() const {
    return isCanRunMoveAction(eMonsterActionType::eJumpMoveExtrusion) && !isIce();
}
bool BaseMonster::isCanRandomHorizontalMove() const {
    return isCanRunMoveAction(eMonsterActionType::eRandomHorizontalMove) && !isIce();
}
bool BaseMonster::isCanPortalMove() const {
    return isCanRunMoveAction(eMonsterActionType::ePortalMove) && !isIce();
}
// Says only that a move is due, frozen or not. The random horizontal move is not among the types.
bool BaseMonster::isRoundMove() const {
    return isCanRunMoveAction(eMonsterActionType::eNormalMove) ||
           isCanRunMoveAction(eMonsterActionType::eJumpMove) ||
           isCanRunMoveAction(eMonsterActionType::eJumpMoveExtrusion) ||
           isCanRunMoveAction(eMonsterActionType::ePortalMove);
}
// Adds to a due move the states that hold a piece back: ice, a move already marked, or an
// intercept.
bool BaseMonster::IsCanMove() const {
    return !isIce() && isRoundMove() && !isMove && isNotIntercept;
}
// Only the first entry counts, whether it is due or not.
eMonsterActionType BaseMonster::GetMonsterMoveType() const {
    return moveActionList.empty() ? eMonsterActionType::eNone : moveActionList.front().actionType;
}

}  // namespace zumzum
