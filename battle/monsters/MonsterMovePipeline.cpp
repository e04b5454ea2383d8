#include "battle/monsters/MonsterMovePipeline.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/MonsterMoveRules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace zumzum {

namespace {
using engine::Vector2Int;
using R = MonsterMoveRules;

/// Every anchor, column by column from column 0 and bottom to top; cells are read as the visit goes.
void ForEachAnchor(const std::function<void(BaseMonster&)>& visit) {
    for (int column = 0; column < GameData::MonsterXCount; ++column)
        for (int row = 0; row < GameData::MonsterYCount; ++row)
            if (BaseMonster* piece = GameData::GetCell({column, row});
                piece != nullptr && !piece->isPlaceHolder())
                visit(*piece);
}

bool IsSingleCell(BaseMonster& piece) {
    return piece.GetSizeType() == Vector2Int{1, 1};
}

/// A bottom-row walker that stays on the board holds up its column.
bool HoldsBottom(const BaseMonster& piece) {
    return !piece.isButtomElim() && piece.GetMonsterMoveType() == eMonsterActionType::eNormalMove;
}

/// Pass 1: a wider piece is held up by anything held up or any obstacle below it in its columns, scanned
/// left to right up to the first column that blocks it.
void MarkWiderPieces() {
    ForEachAnchor([](BaseMonster& piece) {
        if (IsSingleCell(piece) || !piece.IsCanMove() || !R::IsOnNormalSequence(piece)) return;
        bool blocked = false;
        bool obstacle = false;
        const int lastColumn = std::min(piece.x + piece.GetSizeType().x, GameData::MonsterXCount);
        for (int column = piece.x; column < lastColumn && !blocked; ++column) {
            for (int row = piece.y; row >= 0; --row) {
                BaseMonster* held = GameData::GetCell({column, row});
                if (held == nullptr) continue;
                // In row 0 the piece's own bottom cells stand for the piece itself.
                if (piece.y == 0 && GameData::GetMonster({column, row}) == &piece) held = &piece;
                if (held == &piece && piece.y == 0 && HoldsBottom(piece)) {
                    piece.isNotIntercept = false;
                    blocked = true;
                } else if (!held->isPlaceHolder() && held->isObs()) {
                    blocked = obstacle = true;
                } else if (!held->isNotIntercept) {
                    blocked = true;
                }
            }
        }
        piece.isNotIntercept = !blocked;
        piece.isObsIntercept = obstacle;
    });
}

/// Pass 2: each column bottom to top, carrying whether the cell below is blocked and by an obstacle.
void MarkColumns() {
    for (int column = 0; column < GameData::MonsterXCount; ++column) {
        bool belowBlocked = false;
        bool belowObstacle = false;
        for (int row = 0; row < GameData::MonsterYCount; ++row) {
            BaseMonster* piece = GameData::GetMonster({column, row});
            if (piece == nullptr) {
                belowBlocked = belowObstacle = false;
            } else if (row == 0 && HoldsBottom(*piece)) {
                piece->isNotIntercept = false;
                belowBlocked = true;
            } else if (piece->isObs()) {
                belowBlocked = belowObstacle = true;
            } else if (R::IsOnNormalSequence(*piece)) {
                if (!piece->IsCanMove()) {
                    belowBlocked = true;
                    belowObstacle = belowObstacle || piece->isObsIntercept;
                }
                piece->isNotIntercept = !belowBlocked;
                piece->isObsIntercept = belowObstacle;
            } else {
                belowBlocked = true;
            }
        }
    }
}

/// Lifts every piece that passes take off the grid, in visiting order.
void Lift(std::vector<BaseMonster*>& lifted, const std::function<bool(BaseMonster&)>& take) {
    lifted.clear();
    ForEachAnchor([&](BaseMonster& piece) {
        if (!take(piece)) return;
        lifted.push_back(&piece);
        GameData::RemoveMonster({piece.x, piece.y});
    });
}

/// Whether the row below the piece's footprint is empty, so the piece can step down into it.
bool IsFreeBelow(BaseMonster& piece) {
    const Vector2Int size = piece.GetSizeType();
    for (int column = piece.x; column < piece.x + size.x; ++column)
        if (GameData::GetCell({column, piece.y - 1}) != nullptr) return false;
    return true;
}

/// Pass 4: free walkers step down one row, rows upward, each playing its move; each slides over the
/// longest move met so far; that longest when any piece moved, else 0.
float MoveWalkersDown() {
    float seconds = 0;
    bool moved = false;
    for (int row = 1; row < GameData::MonsterYCount; ++row) {
        for (int column = 0; column < GameData::MonsterXCount; ++column) {
            BaseMonster* piece = GameData::GetCell({column, row});
            if (piece == nullptr || piece->isPlaceHolder() || !piece->isNotIntercept ||
                piece->GetMonsterMoveType() != eMonsterActionType::eNormalMove)
                continue;
            // A wider piece held up in one column keeps the pieces above it in another where they are.
            if (!IsFreeBelow(*piece)) {
                piece->isNotIntercept = false;
                continue;
            }
            moved = true;
            seconds = std::max(seconds, piece->NormalMoveAction());
            MonsterMovePipeline::MoveTo(*piece, {column, row - 1}, seconds);
        }
    }
    return moved ? seconds : 0;
}

/// A random place of the piece's width among the free squares, or none.
std::optional<Vector2Int> PickFreeSquare(BaseMonster& piece) {
    const Vector2Int size = piece.GetSizeType();
    std::vector<Vector2Int> candidates;
    for (const auto& [cell, side] : GameData::GetMaxSizeDict(false, false))
        if (side == size.x && GameData::IsFootprintFree(cell, size)) candidates.push_back(cell);
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

/// The cells of the footprint at cell.
std::vector<Vector2Int> FootprintCells(Vector2Int cell, Vector2Int size) {
    std::vector<Vector2Int> cells;
    for (int column = cell.x; column < cell.x + size.x; ++column)
        for (int row = cell.y; row < cell.y + size.y; ++row)
            cells.push_back({column, row});
    return cells;
}

/// Collects the walkers that must step back up one row for the cells to be free, each after those above
/// it; false when a cell holds anything but a walker that came down this turn with room to go back.
bool CollectStepBacks(const std::vector<Vector2Int>& cells, std::vector<BaseMonster*>& order) {
    for (const Vector2Int cell : cells) {
        BaseMonster* held = GameData::GetMonster(cell);
        if (held == nullptr || std::find(order.begin(), order.end(), held) != order.end()) continue;
        const bool cameDown = held->isMove && held->GetMonsterMoveType() == eMonsterActionType::eNormalMove;
        const Vector2Int size = held->GetSizeType();
        if (!cameDown || held->y + size.y >= GameData::MonsterYCount) return false;
        std::vector<Vector2Int> above;
        for (int column = held->x; column < held->x + size.x; ++column)
            above.push_back({column, held->y + size.y});
        if (!CollectStepBacks(above, order)) return false;
        order.push_back(held);
    }
    return true;
}

/// Frees the piece's own cells by stepping back up the walkers that came down into them; false, with
/// nothing changed, when they cannot all go back.
bool ReclaimHome(BaseMonster& piece) {
    std::vector<BaseMonster*> order;
    if (!CollectStepBacks(FootprintCells({piece.x, piece.y}, piece.GetSizeType()), order)) return false;
    for (BaseMonster* walker : order)
        MonsterMovePipeline::MoveTo(*walker, {walker->x, walker->y + 1}, walker->NormalMoveAction());
    return true;
}

/// The first place anywhere on the board where the whole footprint is free.
std::optional<Vector2Int> FirstFreeFootprint(BaseMonster& piece) {
    const Vector2Int size = piece.GetSizeType();
    for (int column = 0; column < GameData::MonsterXCount; ++column)
        for (int row = 0; row < GameData::MonsterYCount; ++row)
            if (GameData::IsFootprintFree({column, row}, size)) return Vector2Int{column, row};
    return std::nullopt;
}
}  // namespace

void MonsterMovePipeline::MoveTo(BaseMonster& piece, Vector2Int cell, float seconds) {
    GameData::MoveMonster(&piece, cell);
    engine::Tween::LocalMove(piece.transform(), piece.CellCentre(cell), seconds);
}

float MonsterMovePipeline::MonsterNormalMove(std::vector<BaseMonster*>& randomMonsterList) {
    MarkWiderPieces();
    MarkColumns();
    Lift(randomMonsterList, [](BaseMonster& piece) {
        return piece.IsCanMove() && R::IsOnNormalSequence(piece) &&
               piece.GetMonsterMoveType() != eMonsterActionType::eNormalMove;
    });
    return MoveWalkersDown();
}

bool MonsterMovePipeline::RandomMoveMonster(const std::vector<BaseMonster*>& randomMoveMonsterList, bool) {
    if (randomMoveMonsterList.empty()) return false;
    for (BaseMonster* piece : randomMoveMonsterList) {
        if (piece->isPlaceHolder()) continue;
        const Vector2Int home{piece->x, piece->y};
        std::optional<Vector2Int> target = PickFreeSquare(*piece);
        // Without a square of its width it stays where it was, or takes the first place it fits when a
        // walker has stepped into its old cell.
        const bool stays = !target && GameData::IsFootprintFree(home, piece->GetSizeType());
        if (stays) target = home;
        if (!target) target = FirstFreeFootprint(*piece);
        // Nowhere to go: the piece stays where it is, the walkers that came down into its cells go back.
        const bool reclaimed = !target && ReclaimHome(*piece);
        if (reclaimed) target = home;
        if (!target) {
            // Its cells were taken by another random mover of this step: it stays drawn where it is, but
            // off the grid.
            engine::Log::Error("Move pipeline: no free place for the piece from " + std::to_string(home.x) +
                               " " + std::to_string(home.y));
            continue;
        }
        GameData::AddMonster(*target, piece);
        if (stays || reclaimed) continue;
        // The piece's own move draws it there: a jump along its arc or a portal slide, each for its kind.
        piece->JumpMoveAction(*target);
        piece->PortalMoveAction(*target);
    }
    return true;
}

void MonsterMovePipeline::GetRandomBossList(std::vector<BaseMonster*>& bossMonsterList) {
    Lift(bossMonsterList, [](BaseMonster& piece) {
        return piece.IsCanMove() && R::IsMoveOnCurSequence(piece, eMonsterActionType::eJumpMove, true);
    });
}

}  // namespace zumzum
