// The board grid: anchors, placeholders, footprints, spawn cells and free squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/BattleTexts.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/DeviceClock.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using engine::Vector2Int;

class GameDataTest : public BattleTest {
  protected:
    /// A piece of that size registered at cell; null when the grid refused it.
    BaseMonster* Place(const std::string& size, Vector2Int cell, int character = 0) {
        BaseMonster* piece = Piece({.size = size, .character = character}, 100, cell);
        return GameData::AddMonster(cell, piece) ? piece : nullptr;
    }
    static int Occupied() {
        int count = 0;
        for (const auto& cell : GameData::monsterArr)
            count += cell != nullptr;
        return count;
    }
};

TEST_F(GameDataTest, AFootprintFillsItsCellsWithPlaceholdersThatResolveToTheAnchor) {
    const struct {
        const char* size;
        Vector2Int anchor;
        std::vector<Vector2Int> covered;
    } cases[] = {
        {"1x1", {2, 3}, {{2, 3}}},
        {"2x2", {1, 5}, {{1, 5}, {2, 5}, {1, 6}, {2, 6}}},
        {"1x2", {4, 0}, {{4, 0}, {4, 1}}},
        {"2x1", {3, 6}, {{3, 6}, {4, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        GameData::NewGrid(5);
        BaseMonster* piece = Place(c.size, c.anchor);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(Occupied(), static_cast<int>(c.covered.size()));
        for (Vector2Int cell : c.covered) {
            EXPECT_EQ(GameData::GetMonster(cell), piece) << cell.x << "," << cell.y;
            BaseMonster* held = GameData::GetCell(cell);
            EXPECT_EQ(held->isPlaceHolder(), !(cell == c.anchor));
            EXPECT_EQ(held->SourcePos, c.anchor);
            if (held != piece) {
                EXPECT_FALSE(held->gameObject()->activeSelf());
            }
        }
        if (c.covered.size() > 1) {
            GameData::RemoveMonster(c.covered.back());
            EXPECT_EQ(Occupied(), static_cast<int>(c.covered.size())) << "a placeholder cell removes nothing";
        }
        GameData::RemoveMonster(c.anchor);
        EXPECT_EQ(Occupied(), 0);
    }
}

TEST_F(GameDataTest, AddMonsterRefusesAFootprintThatIsTakenOrLeavesTheBoard) {
    GameData::NewGrid(5);
    ASSERT_NE(Place("1x1", {3, 6}), nullptr);
    EXPECT_EQ(Place("2x2", {2, 5}), nullptr) << "its top-right cell holds a piece";
    EXPECT_EQ(Place("2x1", {4, 2}), nullptr) << "it would hang off the right edge";
    EXPECT_EQ(Place("1x2", {0, 6}), nullptr) << "it would reach past the top row";
    EXPECT_EQ(Place("1x1", {5, 0}), nullptr) << "outside the board";
    EXPECT_EQ(Occupied(), 1) << "a refused piece leaves no placeholder behind";
    EXPECT_NE(Place("2x2", {0, 5}), nullptr);
}

TEST_F(GameDataTest, RemovedPlaceholdersAreReusedByTheNextPiece) {
    GameData::NewGrid(5);
    BaseMonster* first = Place("2x2", {0, 1});
    std::vector<engine::GameObject*> holders;
    for (Vector2Int cell : {Vector2Int{1, 1}, Vector2Int{0, 2}, Vector2Int{1, 2}})
        holders.push_back(GameData::GetCell(cell)->gameObject());
    GameData::RemoveMonster({first->x, first->y});
    EXPECT_EQ(GameData::placeHolderPool.size(), 3);
    BaseMonster* second = Place("2x2", {3, 3});
    for (Vector2Int cell : {Vector2Int{4, 3}, Vector2Int{3, 4}, Vector2Int{4, 4}}) {
        engine::GameObject* holder = GameData::GetCell(cell)->gameObject();
        EXPECT_NE(std::find(holders.begin(), holders.end(), holder), holders.end());
        EXPECT_EQ(holder->name(), second->gameObject()->name() + "placeHolder");
    }
    EXPECT_EQ(GameData::placeHolderPool.size(), 0);
}

TEST_F(GameDataTest, MoveMonsterCarriesTheWholeFootprint) {
    GameData::NewGrid(5);
    BaseMonster* piece = Place("2x2", {1, 4});
    GameData::MoveMonster(piece, {2, 2});
    EXPECT_TRUE(piece->isMove);
    EXPECT_EQ(piece->SourcePos, (Vector2Int{2, 2}));
    EXPECT_EQ(Occupied(), 4);
    for (Vector2Int cell : {Vector2Int{2, 2}, Vector2Int{3, 2}, Vector2Int{2, 3}, Vector2Int{3, 3}}) {
        EXPECT_EQ(GameData::GetMonster(cell), piece);
        EXPECT_EQ(GameData::GetCell(cell)->SourcePos, (Vector2Int{2, 2}));
    }
    EXPECT_EQ(GameData::GetCell({1, 4}), nullptr);
    EXPECT_EQ(GameData::GetCell({2, 5}), nullptr);
}

TEST_F(GameDataTest, SpawnCellsLookPastObstaclesDownToRowOne) {
    const struct {
        std::vector<int> obstacleRows;
        std::vector<Vector2Int> spawnCells;
    } cases[] = {
        {{}, {{0, 6}, {1, 6}}},
        {{6, 5}, {{0, 4}, {1, 6}}},
        {{6, 5, 4, 3, 2, 1}, {{1, 6}}},
        {{5}, {{0, 6}, {1, 6}}},
    };
    for (const auto& c : cases) {
        GameData::NewGrid(2);
        for (int row : c.obstacleRows)
            Place("1x1", {0, row}, static_cast<int>(eMonsterCharacterType::eObs));
        GameData::RefreshMonsterBirthPointList();
        EXPECT_EQ(GameData::MonsterBirthPointList, c.spawnCells) << c.obstacleRows.size();
    }
}

TEST_F(GameDataTest, ASpawnCellHoldingAMonsterStaysAListedSpawnCell) {
    GameData::NewGrid(1);
    Place("1x1", {0, 6});
    GameData::RefreshMonsterBirthPointList();
    EXPECT_EQ(GameData::MonsterBirthPointList, (std::vector<Vector2Int>{{0, 6}}));
}

TEST_F(GameDataTest, FreeSquaresOfAnEmptyBoard) {
    GameData::NewGrid(5);
    const struct {
        bool withSpawnCells;
        Vector2Int cell;
        int side;
    } cases[] = {
        {true, {0, 1}, 5},  {true, {3, 1}, 2},  {true, {0, 5}, 2},  {true, {4, 6}, 1},
        {false, {0, 5}, 1}, {false, {0, 1}, 5}, {false, {2, 3}, 3},
    };
    for (const auto& c : cases) {
        FreeSquares squares = GameData::GetMaxSizeDict(c.withSpawnCells, false);
        const int* side = squares.Find(c.cell);
        ASSERT_NE(side, nullptr) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(*side, c.side) << c.cell.x << "," << c.cell.y << " spawn cells " << c.withSpawnCells;
    }
    EXPECT_FALSE(GameData::GetMaxSizeDict(false, false).Contains({0, 6})) << "spawn cells left out";
    EXPECT_FALSE(GameData::GetMaxSizeDict(true, false).Contains({0, 0})) << "row 0 left out";
    EXPECT_TRUE(GameData::GetMaxSizeDict(true, true).Contains({0, 0}));
    EXPECT_EQ(GameData::GetMaxSizeDict(true, false).begin()->first, (Vector2Int{0, 1})) << "column by column";
}

TEST_F(GameDataTest, FreeSquaresStopAtPieces) {
    GameData::NewGrid(5);
    Place("1x1", {2, 3});
    FreeSquares squares = GameData::GetMaxSizeDict(true, false);
    EXPECT_FALSE(squares.Contains({2, 3}));
    EXPECT_EQ(*squares.Find({0, 1}), 2);
    EXPECT_EQ(*squares.Find({1, 2}), 1);
    EXPECT_EQ(*squares.Find({3, 1}), 2);
}

TEST_F(GameDataTest, MoveStepsOfOrdinaryPiecesAndBosses) {
    GameData::InitMoveSequenceList();
    using T = eMonsterActionType;
    const struct {
        T type;
        int ordinary, boss;
    } cases[] = {{T::eNormalMove, 1, 1},           {T::eJumpMove, 1, 3},   {T::eJumpMoveExtrusion, 2, 4},
                 {T::eRandomHorizontalMove, 1, 3}, {T::ePortalMove, 1, 3}, {T::eButoomAtk, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameData::GetMoveSequence(c.type, false), c.ordinary) << static_cast<int>(c.type);
        EXPECT_EQ(GameData::GetMoveSequence(c.type, true), c.boss) << static_cast<int>(c.type);
    }
    GameData::ClearOnExitScene();
    EXPECT_EQ(GameData::GetMoveSequence(T::eNormalMove, false), 0);
}

TEST_F(GameDataTest, ABulletReturnedWithoutAPoolIsSwitchedOffAndReported) {
    LogCapture log;
    engine::GameObject* bullet = engine::GameObject::Create("bullet");
    GameData::RecycleMonsterBullet(77, bullet);
    EXPECT_FALSE(bullet->activeSelf());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, std::string(BattleTexts::kNoBulletPool) + "77");
}

TEST_F(GameDataTest, APoolHandsOutOnlyAliveObjects) {
    ObjPool pool;
    engine::GameObject* alive = engine::GameObject::Create("alive");
    engine::GameObject* gone = engine::GameObject::Create("gone");
    pool.Put(alive);
    pool.Put(gone);
    engine::Object::Destroy(gone);
    Frames(1);
    EXPECT_EQ(GameData::TakeOrInstance(pool, "no such template", nullptr), alive)
        << "the freed one is passed over";
    EXPECT_EQ(pool.size(), 0);
}

TEST_F(GameDataTest, TheStageDurationCountsWholeSecondsOfTheDeviceClock) {
    double now = 1'700'000'000;
    DeviceClock::SetSource({.utcNow = [&] { return now; }, .utcOffsetAt = [](int64_t) { return 0; }});
    GameData::EnterGameTime = CommonFunction::GetSystemTime();
    now += 90;
    EXPECT_EQ(GameData::GetGameDurationTime(), 90);
    DeviceClock::SetSource({});
}

TEST_F(GameDataTest, AMonsterKindIsIntroducedOncePerStage) {
    EXPECT_TRUE(GameData::ShowMonsterDetailsTips(1001, nullptr));
    EXPECT_FALSE(GameData::ShowMonsterDetailsTips(1001, nullptr));
    for (int never : {9001, 9002, 1})
        EXPECT_FALSE(GameData::ShowMonsterDetailsTips(never, nullptr)) << never;
    GameData::ClearOnStart();
    EXPECT_TRUE(GameData::ShowMonsterDetailsTips(1001, nullptr));
    EXPECT_EQ(GameData::CurStageLayer, 1);
}

}  // namespace
}  // namespace zumzum::test
