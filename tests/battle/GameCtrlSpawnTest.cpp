// Loading a stage layout and spawning its layers: fixed rows, required and weighted pieces, layer bosses and
// the boss phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTexts.h"
#include "battle/SpawnFixture.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using engine::Vector2Int;

// These ids are looked up in the shipped monster table, so a different size there (2x2, 2x1) would
// shift the cells expected below.
constexpr int kSlime = 1001;
constexpr int kBat = 1002;
constexpr int kStone = 1;
constexpr int kSpiderQueen = 2001;  // a 2x2 boss
constexpr int kTwinDrake = 2003;    // a 2x1 boss

class GameCtrlSpawnTest : public SpawnTest {};

TEST_F(GameCtrlSpawnTest, LoadingSizesTheBoardAndPlacesItsOriginOnTheFirstCell) {
    auto info = Layout(6, {Layer({{kSlime}})});
    info->monsterAtk = 35;
    info->m_bloodBag = 1.5f;
    ASSERT_TRUE(Start(info).has_value());
    EXPECT_EQ(GameData::MonsterXCount, 6);
    // 6 columns by 7 rows. Rows run from 0 to 6, and row 6 at the top is the spawn row, where the
    // first fixed row lands.
    EXPECT_EQ(GameData::monsterArr.size(), 42u);
    EXPECT_EQ(GameData::CurStageAtk, 35);
    // Attack times blood bag: 35 * 1.5 = 52.5.
    EXPECT_FLOAT_EQ(GameData::CurStageHealthVal, 52.5f);
    EXPECT_FLOAT_EQ(GameData::monsterWidth, 180);
    EXPECT_EQ(GameData::monsterHeight, GameData::monsterWidth);
    // A cell is 1080 / 6 = 180 wide, and pieces sit at cell centres, so the origin is half a board
    // left and down plus half a cell: -540 + 90 = -450. The slime in row 6 is then 6 * 180 = 1080
    // above it.
    EXPECT_EQ(ctrl->chess_parent->localPosition(), (engine::Vector3{-450, -450, 0}));
    BaseMonster* slime = GameData::GetMonster({0, 6});
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->gameObject()->name(), "Monster_1");
    EXPECT_TRUE(slime->gameObject()->activeSelf());
    EXPECT_EQ(slime->HP(), 10);
    EXPECT_EQ(slime->transform()->localPosition(), (engine::Vector3{0, 1080, 0}));
}

TEST_F(GameCtrlSpawnTest, AMissingLayoutSpawnsNothing) {
    LogCapture log;
    EXPECT_FALSE(ctrl->LoadStageData(4242).has_value());
    EXPECT_TRUE(log.Contains(std::string(BattleTexts::kStageMissing) + "4242"));
    EXPECT_EQ(ctrl->m_info, nullptr);
}

TEST_F(GameCtrlSpawnTest, TheLayerBeforeABossLayerWarnsAndTheBossLayerIsLabelled) {
    int warnings = 0;
    // The bus is shared and NewController empties it, so the subscription has to come after the
    // last reset. TearDown clears it again, before another test could reach the captured local.
    GEM::instance()->AddEvent(GameEventEnum::ShowBossWaring,
                              engine::Callback<void()>::FromLambda([&] { ++warnings; }));
    auto* label =
        engine::GameObject::CreateWith<engine::RectTransform>("layer")->AddComponent<engine::Text>();
    ctrl->layerText = label;
    std::vector<RowStageInfo> layers(5, Layer({}, {kSlime}));
    auto info = Layout(5, layers);
    // The list counts layers from 1. Start spawns layer 1 and the loop 2 and 3, all silent; the
    // fourth raises the warning and the fifth shows the boss label.
    info->m_bossShowList = {5};
    Start(info);
    for (int layer = 2; layer <= 3; ++layer)
        ctrl->CreateLayerMonster();
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(label->text(), "3");
    ctrl->CreateLayerMonster();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(label->text(), "4");
    ctrl->CreateLayerMonster();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(label->text(), "Boss");
    EXPECT_TRUE(ctrl->isTopLayer());
}

TEST_F(GameCtrlSpawnTest, RequiredPiecesSpawnOnlyAsFarAsSpawnCellsRemain) {
    // Stones fill rows 6 to 1 of columns 0 and 1, so column 2 and 3 give the only spawn cells.
    std::vector<std::vector<int>> stones(6, {kStone, kStone});
    auto info = Layout(4, {Layer(stones), Layer({}, {kSlime, kBat, kBat})});
    Start(info);
    ctrl->CreateLayerMonster();
    // Two cells for three pieces: the list is served in order, so the slime and the first bat get
    // in.
    EXPECT_EQ(CountOf(kSlime), 1);
    EXPECT_EQ(CountOf(kBat), 1) << "the third required piece finds no cell";
}

TEST_F(GameCtrlSpawnTest, AWeightedDrawOfZeroTakesTheFirstEntryWhateverItsWeight) {
    int first = 0, total = 0;
    for (uint32_t seed = 0; seed < 120; ++seed) {
        NewController();
        // Seeding has to follow NewController, whose reset puts the random state back to 1; the
        // other way round all 120 rounds would draw the same pieces.
        engine::Random::InitState(seed);
        Start(Layout(5, {Layer({}, {}, {{kSlime, 0}, {kBat, 5}}, 5, 5)}));
        first += CountOf(kSlime);
        total += CountOf(kSlime) + CountOf(kBat);
    }
    // Five columns leave five spawn cells and the count is fixed at 5, so 120 seeds place 120 * 5
    // = 600 pieces.
    EXPECT_EQ(total, 600);
    // d is uniform in [0, 5]: 1 in 6 draws picks the weightless first entry.
    EXPECT_GT(first, 60);
    // The expected count is 600 / 6 = 100 with a standard deviation of about 9, so limits 40 away
    // leave ample room for chance.
    EXPECT_LT(first, 140);
}

TEST_F(GameCtrlSpawnTest, ALayerBossReachesUpIntoTheSpawnRowFromUnderTheFirstFittingSpawnCell) {
    LogCapture log;
    // The slimes hold (0, 6) and (1, 6), so (2, 6) is the first free spawn cell. The boss is two
    // cells high and is anchored one row lower, at (2, 5), with its upper half in the spawn row.
    auto info = Layout(4, {Layer({{kSlime, kSlime}}, {kSpiderQueen}, {{kBat, 1}}, 1, 1)});
    Start(info);
    BaseMonster* boss = GameData::GetMonster({2, 5});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->MonsterID(), kSpiderQueen);
    EXPECT_EQ(boss->gameObject()->name(), "Boss_2001");
    // A lookup on the other three covered cells leads to the boss itself.
    for (Vector2Int cell : {Vector2Int{3, 5}, Vector2Int{2, 6}, Vector2Int{3, 6}})
        EXPECT_EQ(GameData::GetMonster(cell), boss);
    // (3, 6) stayed in the working list: the random piece drawn there is refused.
    EXPECT_EQ(CountOf(kBat), 0);
    EXPECT_TRUE(log.Contains(std::string(BattleTexts::kSpawnCellTaken)));
}

TEST_F(GameCtrlSpawnTest, AWideBossNeedsASquareOfItsWidthAndAFixedRowOnATakenCellIsSkippedQuietly) {
    LogCapture log;
    // Nothing moves down between the two layers, so the second slime meets the first at (0, 6).
    // The 0 in the next row leaves a gap, which puts the stone at (1, 5).
    auto info = Layout(3, {Layer({{kSlime}}), Layer({{kSlime}, {0, kStone}}, {kTwinDrake})});
    Start(info);
    // Drops what the first layer logged, so the check below speaks for the second alone.
    log.lines.clear();
    ctrl->CreateLayerMonster();
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
    EXPECT_EQ(CountOf(kSlime), 1) << "the fixed slime's cell still holds the first layer's";
    EXPECT_EQ(CountOf(kStone), 1);
    BaseMonster* drake = nullptr;
    for (BaseMonster* piece : Anchors())
        if (piece->MonsterID() == kTwinDrake) drake = piece;
    // The stone at (1, 5) blocks the squares anchored at (0, 4) and (1, 4), since both reach into
    // row 5. Row 3 is the first clear one; the square is needed only for the search, and the drake
    // itself fills just (0, 3) and (1, 3).
    ASSERT_NE(drake, nullptr);
    // No spawn cell has a 2x2 square under it; the highest free one, leftmost, is (0, 3).
    EXPECT_EQ(drake->SourcePos, (Vector2Int{0, 3}));
    EXPECT_EQ(GameData::GetMonster({1, 3}), drake);
}

TEST_F(GameCtrlSpawnTest, ABossWithNoFreeSquareIsSkippedInsteadOfPlacedInTheCorner) {
    LogCapture log;
    // Two columns, the left one all stones: no 2x2 square is free anywhere.
    std::vector<std::vector<int>> stones(6, {kStone});
    auto info = Layout(2, {Layer(stones), Layer({}, {kSpiderQueen})});
    Start(info);
    ctrl->CreateLayerMonster();
    EXPECT_EQ(CountOf(kSpiderQueen), 0);
    // The stones end at row 1, so (0, 0) is free and a boss placed there would show here.
    EXPECT_EQ(GameData::GetCell({0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("boss 2001 has no free square"));
}

TEST_F(GameCtrlSpawnTest, ALayerWithoutAFreeSpawnCellSaysSoOnceAndSpawnsNothingDrawn) {
    std::vector<std::vector<int>> stones(6, {kStone, kStone, kStone});
    auto info = Layout(3, {Layer(stones), Layer({}, {kSlime, kSlime}, {{kBat, 1}}, 2, 3)});
    Start(info);
    // Capturing starts after the first layer, so the one line expected belongs to layer 2: two
    // required pieces and two or three random ones share a single message.
    LogCapture log;
    EXPECT_EQ(ctrl->CreateLayerMonster(), 0.0f);
    EXPECT_EQ(CountOf(kSlime) + CountOf(kBat), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "layer 2 has no free spawn cell; its drawn pieces do not spawn");
}

TEST_F(GameCtrlSpawnTest, AFaultyLayerSpawnsNothingButTheStageGoesOn) {
    LogCapture log;
    // One unknown id drops the whole layer, including the valid slime after it. Stock fills a pool
    // for 424242 too, so the refusal comes from the id and not from an empty pool.
    auto info = Layout(4, {Layer({}, {424242, kSlime}), Layer({}, {kSlime})});
    Start(info);
    EXPECT_EQ(Anchors().size(), 0u);
    EXPECT_TRUE(log.Contains("StageInfoTest: layer 1: unknown monster id 424242"));
    ctrl->CreateLayerMonster();
    EXPECT_EQ(CountOf(kSlime), 1);
}

TEST_F(GameCtrlSpawnTest, TheBossPhaseAddsItsCountOffTheSpawnRowAndRowZero) {
    for (uint32_t seed = 0; seed < 60; ++seed) {
        NewController();
        engine::Random::InitState(seed);
        auto info = Layout(7, {Layer({}, {kSpiderQueen})});
        info->m_bossRandomMonsterList = {{kSlime, 3}, {1011, 1}, {kTwinDrake, 1}};
        info->m_bossRandomMonsterMin = 1;
        info->m_bossRandomMonsterMax = 3;
        Start(info);
        // Start has used up the only layer, so each call here is a boss phase adding 1 to 3
        // pieces.
        for (int phase = 0; phase < 4; ++phase) {
            const size_t before = Anchors().size();
            GameData::RefreshMonsterBirthPointList();
            // Copied before the call, so the check uses the spawn cells that were free beforehand,
            // whatever the call does to the list.
            const std::vector<Vector2Int> spawnCells = GameData::MonsterBirthPointList;
            ctrl->CreateLayerMonster();
            const std::vector<BaseMonster*> after = Anchors();
            EXPECT_GE(after.size(), before + 1) << "seed " << seed;
            EXPECT_LE(after.size(), before + 3) << "seed " << seed;
            for (BaseMonster* piece : after) {
                const Vector2Int size = piece->GetSizeType();
                EXPECT_GE(piece->y, 1) << "seed " << seed;
                // The layer boss may reach into the spawn row, so only the row 0 check applies to
                // it.
                if (piece->MonsterID() == kSpiderQueen) continue;
                // The whole footprint is tested, not just the anchor: a 2x1 piece at (3, 4) covers
                // x 3 and 4, hence the half-open ranges.
                for (Vector2Int spawn : spawnCells)
                    EXPECT_FALSE(spawn.x >= piece->x && spawn.x < piece->x + size.x && spawn.y >= piece->y &&
                                 spawn.y < piece->y + size.y)
                        << "seed " << seed;
            }
            EXPECT_EQ(GameData::CurStageLayer, 2) << "the boss phase leaves the layer count";
        }
    }
}

}  // namespace
}  // namespace zumzum::test
