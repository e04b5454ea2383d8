// The detour step of the move pipeline: pieces standing on an obstacle step sideways toward the nearer end
// of the obstacles' row.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SoundInfo.gen.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/MonsterMovePipeline.h"
#include "engine/core/Log.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

namespace {
using engine::Vector2Int;
using Dir = eMonsterNormalMoveDir;

/// The pieces held up by an obstacle anchored directly below them (obstacles of row 0 excepted), column by
/// column and rows upward, each once.
std::vector<BaseMonster*> DetourCandidates() {
    std::vector<BaseMonster*> candidates;
    for (int column = 0; column < GameData::MonsterXCount; ++column) {
        for (int row = 1; row + 1 < GameData::MonsterYCount; ++row) {
            BaseMonster* below = GameData::GetCell({column, row});
            if (below == nullptr || below->isPlaceHolder() || !below->isObs()) continue;
            BaseMonster* piece = GameData::GetMonster({column, row + 1});
            if (piece == nullptr || !piece->isObsIntercept || piece->isMove) continue;
            if (std::find(candidates.begin(), candidates.end(), piece) == candidates.end())
                candidates.push_back(piece);
        }
    }
    return candidates;
}

/// Steps from start along row until a cell that is empty or holds anything but an obstacle; none when only
/// obstacles lie up to the board's edge.
std::optional<int> DistanceToGap(int start, int step, int row) {
    int distance = 0;
    for (int column = start; column >= 0 && column < GameData::MonsterXCount; column += step, ++distance) {
        BaseMonster* held = GameData::GetMonster({column, row});
        if (held == nullptr || !held->isObs()) return distance;
    }
    return std::nullopt;
}

/// The detour's decisions: who steps, into which cell, and which stepping piece stood in its way.
class DetourPlan {
  public:
    explicit DetourPlan(std::vector<BaseMonster*> candidates) : candidates_(std::move(candidates)) {}

    /// Chooses every candidate's direction; false (after the error line) when one has no way around.
    bool ChooseDirections() {
        for (BaseMonster* piece : candidates_) {
            const std::optional<int> left = DistanceToGap(piece->x - 1, -1, piece->y - 1);
            const std::optional<int> right = DistanceToGap(piece->x + 1, 1, piece->y - 1);
            if (!left && !right) {
                engine::Log::Error("左右两边都无法到下一层，让策划检查配表");
                return false;
            }
            piece->normalMoveDir = right && (!left || *right < *left) ? Dir::eRight : Dir::eLeft;
        }
        return true;
    }

    void Decide() {
        for (BaseMonster* piece : candidates_)
            piece->isNotIntercept = false;
        for (BaseMonster* piece : candidates_)
            Steps(*piece);
    }

    /// Moves the stepping pieces (a run's leader first, so no piece lands on another); the longest move.
    float Move(int& vacatedBelowCount) {
        std::set<BaseMonster*> pending;
        for (BaseMonster* piece : candidates_) {
            if (!*Steps(*piece)) continue;
            pending.insert(piece);
            if (blocker_[piece] == nullptr && piece->y + piece->GetSizeType().y < GameData::MonsterYCount)
                ++vacatedBelowCount;
        }
        if (pending.empty()) return 0;
        float seconds = 0;
        for (BaseMonster* piece : candidates_)
            MoveAfterBlocker(*piece, pending, seconds);
        return seconds;
    }

  private:
    /// Whether the piece steps: its side cells are empty, or hold one candidate stepping the same way.
    const std::optional<bool>& Steps(BaseMonster& piece) {
        std::optional<bool>& steps = steps_[&piece];
        if (steps) return steps;
        steps = false;
        const Vector2Int size = piece.GetSizeType();
        const int column = piece.normalMoveDir == Dir::eRight ? piece.x + size.x : piece.x - 1;
        if (column < 0 || column >= GameData::MonsterXCount) return steps;
        BaseMonster* blocker = nullptr;
        for (int row = piece.y; row < piece.y + size.y && row < GameData::MonsterYCount; ++row) {
            BaseMonster* held = GameData::GetMonster({column, row});
            if (held == nullptr) continue;
            if ((blocker != nullptr && held != blocker) || !IsCandidate(*held) ||
                held->normalMoveDir != piece.normalMoveDir || !*Steps(*held))
                return steps;
            blocker = held;
        }
        blocker_[&piece] = blocker;
        piece.MovedPos = {piece.normalMoveDir == Dir::eRight ? piece.x + 1 : piece.x - 1, piece.y};
        piece.isNotIntercept = true;
        steps = true;
        return steps;
    }

    bool IsCandidate(const BaseMonster& piece) const {
        return std::find(candidates_.begin(), candidates_.end(), &piece) != candidates_.end();
    }

    /// Each stepping piece plays its move and slides over the longest move met so far (`seconds`).
    void MoveAfterBlocker(BaseMonster& piece, std::set<BaseMonster*>& pending, float& seconds) {
        if (pending.erase(&piece) == 0) return;
        if (BaseMonster* blocker = blocker_[&piece]) MoveAfterBlocker(*blocker, pending, seconds);
        piece.isNotIntercept = false;
        seconds = std::max(seconds, piece.NormalMoveAction());
        MonsterMovePipeline::MoveTo(piece, piece.MovedPos, seconds);
    }

    std::vector<BaseMonster*> candidates_;
    std::map<BaseMonster*, std::optional<bool>> steps_;
    std::map<BaseMonster*, BaseMonster*> blocker_;
};
}  // namespace

float MonsterMovePipeline::LeftRightNormalMove() {
    std::vector<BaseMonster*> candidates = DetourCandidates();
    if (candidates.empty()) return 0;
    DetourPlan plan(std::move(candidates));
    if (!plan.ChooseDirections()) return 0;
    plan.Decide();
    int vacatedBelowCount = 0;
    const float longest = plan.Move(vacatedBelowCount);
    if (longest != 0) Commonfun::PlayAudio(kMoveSound);
    engine::Log::Error("再次向下移动个数 ： " + std::to_string(vacatedBelowCount));
    // The pieces above the vacated cells are neither free nor held up by an obstacle at this point, so the
    // follow-up down pass would move nothing: it is left out, and so are its sound and second wait.
    return longest;
}

}  // namespace zumzum
