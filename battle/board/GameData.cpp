/*
 * Holds the battle's shared static state: the board grid, spawn points, move order, bullet pools
 * and recall flags. A grid cell is empty, holds a piece at its anchor, or holds a placeholder
 * whose SourcePos names that anchor, so a large piece blocks its whole footprint. AddMonster,
 * MoveMonster and RemoveMonster keep anchors and placeholders in step and recycle the latter
 * through a pool. NewGrid must size the grid before pieces are placed.
 */
#include "battle/board/GameData.h"

#include <cmath>
#include <string>

#include "battle/BattleScreens.h"
#include "battle/BattleTexts.h"
#include "battle/balls/BallSystem.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/player/PlayerCtrl.h"
#include "battle/skills/SkillSystem.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

using engine::Vector2Int;

// With no current player, a default-built GamePlayer does the calculation.
int GameData::GetHealthVal(float startVal) {
    PlayerCtrl* player = PlayerCtrl::Current();
    return player != nullptr ? player->Player().RaisedHeal(startVal) : GamePlayer{}.RaisedHeal(startVal);
}

// Loaded on first use and then shared; while loading yields null, each call tries again.
std::shared_ptr<GameSceneConfig> GameData::gameConfig() {
    if (!s_gameConfig) s_gameConfig = GameSceneConfig::Load();
    return s_gameConfig;
}

float GameData::ConfigValue(float GameSceneConfig::*field) {
    const std::shared_ptr<GameSceneConfig> config = gameConfig();
    return config ? (*config).*field : 0;
}

// Replaces every cell with an empty one. Pieces and placeholders of the old grid are only dropped
// from it, not pooled.
void GameData::NewGrid(int columns) {
    MonsterXCount = columns;
    monsterArr.assign(static_cast<size_t>(MonsterXCount * MonsterYCount), nullptr);
}

bool GameData::IsInside(Vector2Int cell) {
    // The size test also rejects cells while the array is smaller than the row and column counts
    // imply, as before the first NewGrid.
    return cell.x >= 0 && cell.y >= 0 && cell.x < MonsterXCount && cell.y < MonsterYCount &&
           Index(cell) < static_cast<int>(monsterArr.size());
}

BaseMonster* GameData::GetCell(Vector2Int cell) {
    return IsInside(cell) ? monsterArr[Index(cell)].Get() : nullptr;
}

// Does no bounds check, so the caller must pass a cell inside the grid.
void GameData::SetCell(Vector2Int cell, BaseMonster* piece) {
    monsterArr[Index(cell)] = piece;
}

// Follows a placeholder to its piece: with a 2x2 piece anchored at (2,3), asking for (3,4) returns
// that piece, where GetCell returns the placeholder.
BaseMonster* GameData::GetMonster(Vector2Int cell) {
    BaseMonster* held = GetCell(cell);
    if (held == nullptr || !held->isPlaceHolder()) return held;
    return GetCell(held->SourcePos);
}

// The footprint extends from the cell towards higher columns and rows and must fit whole. On 6
// columns, a 2-wide piece at column 5 fails because 5 + 2 exceeds 6.
bool GameData::IsFootprintFree(Vector2Int cell, Vector2Int size) {
    if (!IsInside(cell) || cell.x + size.x > MonsterXCount || cell.y + size.y > MonsterYCount) return false;
    for (int i = cell.x; i < cell.x + size.x; ++i)
        for (int j = cell.y; j < cell.y + size.y; ++j)
            if (GetCell({i, j}) != nullptr) return false;
    // Covers a size of zero, for which the loops test no cell at all.
    return GetCell(cell) == nullptr;
}

// Reuses a pooled placeholder under the new piece's name, passing over entries whose object is
// gone or has no BaseMonster. A new one gets the piece's parent and is deactivated before the
// component is added.
BaseMonster* GameData::TakePlaceHolder(const BaseMonster& piece) {
    const std::string name = piece.gameObject()->name() + "placeHolder";
    while (placeHolderPool.size() > 0) {
        engine::GameObject* pooled = placeHolderPool.Get();
        if (pooled == nullptr) continue;
        pooled->SetName(name);
        if (auto* holder = pooled->GetComponent<BaseMonster>()) return holder;
    }
    engine::GameObject* made = engine::GameObject::Create(name, piece.transform()->parent());
    made->SetActive(false);
    return made->AddComponent<BaseMonster>();
}

// All refusals come before the first write, so a false result leaves the grid as it was. A 2x2
// piece at (2,3) is stored there, with placeholders at (2,4), (3,3) and (3,4) pointing back to
// (2,3).
bool GameData::AddMonster(Vector2Int cell, BaseMonster* piece) {
    if (piece == nullptr || piece->isPlaceHolder()) return false;
    const Vector2Int size = piece->GetSizeType();
    if (!IsFootprintFree(cell, size)) return false;
    piece->SourcePos = cell;
    piece->x = cell.x;
    piece->y = cell.y;
    SetCell(cell, piece);
    for (int i = cell.x; i < cell.x + size.x && i < MonsterXCount; ++i) {
        for (int j = cell.y; j < cell.y + size.y && j < MonsterYCount; ++j) {
            if (i == cell.x && j == cell.y) continue;
            BaseMonster* holder = TakePlaceHolder(*piece);
            holder->x = i;
            holder->y = j;
            holder->SourcePos = cell;
            SetCell({i, j}, holder);
        }
    }
    return true;
}

// Works from the anchor only; an empty cell or a placeholder changes nothing. The placeholders go
// to their pool, but the piece's own object is left to the caller.
void GameData::RemoveMonster(Vector2Int cell) {
    BaseMonster* anchor = GetCell(cell);
    if (anchor == nullptr || anchor->isPlaceHolder()) return;
    const Vector2Int size = anchor->GetSizeType();
    for (int i = cell.x; i < cell.x + size.x && i < MonsterXCount; ++i) {
        for (int j = cell.y; j < cell.y + size.y && j < MonsterYCount; ++j) {
            if (i == cell.x && j == cell.y) continue;
            if (BaseMonster* holder = GetCell({i, j})) placeHolderPool.Put(holder->gameObject());
            SetCell({i, j}, nullptr);
        }
    }
    SetCell(cell, nullptr);
}

// Lifts the whole old footprint before writing the new one, because the two may overlap. Moving a
// 2x2 piece from (2,3) to (2,2) lifts three placeholders and sets them down at (2,3), (3,2) and
// (3,3). Whether the destination is free is for the caller to check.
void GameData::MoveMonster(BaseMonster* piece, Vector2Int cell) {
    if (piece == nullptr || piece->isPlaceHolder() || !IsInside(cell)) return;
    const Vector2Int from{piece->x, piece->y};
    const Vector2Int size = piece->GetSizeType();
    std::vector<BaseMonster*> holders;
    for (int j = from.y; j < from.y + size.y && j < MonsterYCount; ++j) {
        for (int i = from.x; i < from.x + size.x && i < MonsterXCount; ++i) {
            if (i == from.x && j == from.y) continue;
            if (BaseMonster* holder = GetCell({i, j}); holder != nullptr && holder != piece)
                holders.push_back(holder);
            SetCell({i, j}, nullptr);
        }
    }
    piece->SourcePos = cell;
    piece->x = cell.x;
    piece->y = cell.y;
    piece->isMove = true;
    // The old anchor is emptied before the new one is written, so a move to the same cell does not
    // erase the piece.
    SetCell(from, nullptr);
    SetCell(cell, piece);
    size_t next = 0;
    for (int i = cell.x; i < cell.x + size.x && i < MonsterXCount; ++i) {
        for (int j = cell.y; j < cell.y + size.y && j < MonsterYCount; ++j) {
            if (i == cell.x && j == cell.y) continue;
            // A footprint cut off by the top at its old place has fewer placeholders than the new one needs.
            BaseMonster* holder = next < holders.size() ? holders[next++] : TakePlaceHolder(*piece);
            holder->x = i;
            holder->y = j;
            holder->SourcePos = cell;
            SetCell({i, j}, holder);
        }
    }
    // A new footprint cut off by the grid's edge can need fewer placeholders than were lifted; the
    // rest are pooled.
    for (; next < holders.size(); ++next)
        placeHolderPool.Put(holders[next]->gameObject());
}

// Gives each column at most one spawn point: the first cell, going down from MonsterCreateY to row
// 1, that is not held by an obstacle. Cells with ordinary pieces still qualify, and a column of
// nothing but obstacles gets none. GetMonster is used so that an obstacle's placeholders count as
// obstacle too.
void GameData::RefreshMonsterBirthPointList() {
    MonsterBirthPointList.clear();
    for (int column = 0; column < MonsterXCount; ++column) {
        for (int row = MonsterCreateY; row >= 1; --row) {
            BaseMonster* held = GetMonster({column, row});
            if (held != nullptr && held->m_info != nullptr && held->isObs()) continue;
            MonsterBirthPointList.push_back({column, row});
            break;
        }
    }
}

namespace {
bool IsBirthPoint(Vector2Int cell) {
    for (const Vector2Int& point : GameData::MonsterBirthPointList)
        if (point == cell) return true;
    return false;
}
}  // namespace

// For every usable cell, finds the side of the largest free square that has it as its lowest
// column and row. The squares may overlap, so placing a piece in one makes the others out of date.
// Row 0 is considered only with isContainLastCow.
FreeSquares GameData::GetMaxSizeDict(bool isContainBirthPoint, bool isContainLastCow) {
    // IsBirthPoint reads this list, so it must match the current board before any cell is tested.
    RefreshMonsterBirthPointList();
    auto usable = [&](Vector2Int cell) {
        return GetCell(cell) == nullptr && (isContainBirthPoint || !IsBirthPoint(cell));
    };
    FreeSquares squares;
    for (int column = 0; column < MonsterXCount; ++column) {
        for (int row = isContainLastCow ? 0 : 1; row < MonsterYCount; ++row) {
            if (!usable({column, row})) continue;
            int side = 1;
            while (column + side < MonsterXCount && row + side < MonsterYCount) {
                bool grows = true;
                // Only the added edge is tested, as the smaller square is known to be free.
                // Growing from side 2 to 3 tests column + 2 over three rows and row + 2 over three
                // columns.
                for (int k = 0; k <= side && grows; ++k)
                    grows = usable({column + side, row + k}) && usable({column + k, row + side});
                if (!grows) break;
                ++side;
            }
            squares.Set({column, row}, side);
        }
    }
    return squares;
}

// Placeholders are skipped, so a piece covering several cells is reset once.
void GameData::ResetMonsterMoveData() {
    for (const engine::Ref<BaseMonster>& held : monsterArr)
        if (BaseMonster* piece = held.Get(); piece != nullptr && !piece->isPlaceHolder())
            piece->ResetMoveData();
}

// Assigns both tables whole, so calling it again is harmless. It must run again after
// ClearOnExitScene, which empties them.
void GameData::InitMoveSequenceList() {
    using T = eMonsterActionType;
    moveSequenceList = {{T::eNormalMove, 1},
                        {T::eJumpMove, 1},
                        {T::eJumpMoveExtrusion, 2},
                        {T::eRandomHorizontalMove, 1},
                        {T::ePortalMove, 1}};
    bossMoveSequenceList = {{T::eNormalMove, 1},
                            {T::eJumpMove, 3},
                            {T::eJumpMoveExtrusion, 4},
                            {T::eRandomHorizontalMove, 3},
                            {T::ePortalMove, 3}};
}

// A type missing from the table gives 0, below every listed value. eJumpMove gives 1 for an
// ordinary piece and 3 for a boss.
int GameData::GetMoveSequence(eMonsterActionType type, bool isBoss) {
    const auto& table = isBoss ? bossMoveSequenceList : moveSequenceList;
    auto it = table.find(type);
    return it == table.end() ? 0 : it->second;
}

engine::GameObject* GameData::TakeOrInstance(ObjPool& pool, std::string_view stamplet,
                                             const engine::Ref<engine::Transform>& parent) {
    // Pool entries whose object is gone come back null and are used up here until a live one turns
    // up.
    while (pool.size() > 0)
        if (engine::GameObject* idle = pool.Get()) return idle;
    engine::GameObject* made = CommonFunction::InstanceStamplet(stamplet, parent, false);
    if (made == nullptr) return nullptr;
    // A new instance passes through the pool too, so it is handed out the same way as an idle one.
    pool.Put(made);
    return pool.Get();
}

engine::GameObject* GameData::CreateMonsterBullet(int bulletID) {
    // Indexing creates the pool for this ID on first use, which RecycleMonsterBullet relies on
    // finding.
    return TakeOrInstance(allMonsterBulletPool[bulletID], "monsterBullet_" + std::to_string(bulletID),
                          MonsterBulletParent);
}

// The bullet is deactivated even when its ID has no pool; in that case the error is logged and the
// bullet is not kept.
void GameData::RecycleMonsterBullet(int bulletID, engine::GameObject* bullet) {
    if (bullet != nullptr) bullet->SetActive(false);
    auto it = allMonsterBulletPool.find(bulletID);
    if (it == allMonsterBulletPool.end()) {
        engine::Log::Error(std::string(BattleTexts::kNoBulletPool) + std::to_string(bulletID));
        return;
    }
    it->second.Put(bullet);
}

// Returns true only the first time for an ID, and false for those on the do-not-show list. The ID
// counts as shown even when parent is null and no tip appears; ClearOnStart makes it eligible
// again.
bool GameData::ShowMonsterDetailsTips(int monsterId, engine::Transform* parent) {
    auto listed = [monsterId](const std::vector<int>& ids) {
        for (int id : ids)
            if (id == monsterId) return true;
        return false;
    };
    if (listed(showedMonsterDetailsList) || listed(NotShowMonsterDetailsList)) return false;
    showedMonsterDetailsList.push_back(monsterId);
    if (parent != nullptr) BattleScreens::Current().ShowMonsterTips(parent, monsterId);
    return true;
}

// This setter and SetisHasMonster both run the recall check, so the two conditions may come true
// in either order.
void GameData::SetisFristBallBack(bool value) {
    s_isFristBallBack = value;
    RecallWhenBoardIsClear();
}

void GameData::SetisHasMonster(bool value) {
    s_isHasMonster = value;
    RecallWhenBoardIsClear();
}

// Only balls in flight are called back: with every ball in hand there is nothing to recall, and a recall
// then would report a first ball back that never flew.
void GameData::RecallWhenBoardIsClear() {
    // Both are needed: a first ball back and no monster left on the board.
    if (!s_isFristBallBack || s_isHasMonster) return;
    BallSystem* balls = BallSystem::Instance();
    if (!balls->GetBallsPos().empty()) balls->ReturnAllBalls(true);
}

int GameData::GetGameDurationTime() {
    return static_cast<int>(CommonFunction::GetSystemTime() - EnterGameTime);
}

// Resets the counters, skills and shown tips for a new battle, with stage layers counted from 1.
// The grid is not touched; NewGrid does that.
void GameData::ClearOnStart() {
    CreateMonsterCount = 0;
    CurStageLayer = 1;
    isResurgence = false;
    SkillSystem::Instance()->Clear();
    showedMonsterDetailsList.clear();
}

// Empties the move tables and both kinds of pool, while the loaded config and the grid array are
// kept.
void GameData::ClearOnExitScene() {
    moveSequenceList.clear();
    bossMoveSequenceList.clear();
    // The next battle builds its stats again from the player data.
    if (PlayerCtrl* player = PlayerCtrl::Current()) player->ClearDataExitGame();
    placeHolderPool.Clear();
    allMonsterBulletPool.clear();
}

}  // namespace zumzum
