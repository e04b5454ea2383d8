// The stage layouts the game ships: one per stage of the level table, each loading as a layout the check
// finds nothing in, and each spawning soundly over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/SpawnFixture.h"
#include "battle/board/StageLayoutCheck.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/ResourceInfo.h"
#include "support/LocalDataScope.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using engine::Vector2Int;

// Loads the stage layouts by number and holds them to three demands: the static check reports no
// lines, the difficulty figures rise from stage to stage, and seeded spawning keeps the board's
// occupancy consistent. Shipped supplies the layout in each test; the spawning tests pass it to
// Stock before they let the controller start the stage. From there the controller and the static
// GameData share the state under test: the current layer, the free spawn cells and the piece
// standing on each cell.
class ShippedStageLayoutsTest : public SpawnTest {
  protected:
    // The result is null both when nothing loads and when the loaded object is not a MyStageInfo.
    static std::shared_ptr<MyStageInfo> Shipped(int stage) {
        return std::dynamic_pointer_cast<MyStageInfo>(
            LoadManager::LoadDatalit("StageInfo" + std::to_string(stage)));
    }
};

TEST_F(ShippedStageLayoutsTest, EveryStageHasALayoutTheCheckFindsNothingIn) {
    const std::vector<LevelConfigInfo*> stages = LevelConfigInfo::GetAllInfo(1);
    // The loops in the later tests run from 1 to 20, so a table of another length has to stop
    // here.
    ASSERT_EQ(stages.size(), 20u);
    for (const LevelConfigInfo* stage : stages) {
        SCOPED_TRACE(stage->m_Id);
        std::shared_ptr<MyStageInfo> info = Shipped(stage->m_Id);
        ASSERT_NE(info, nullptr);
        // Catches a layout stored under another stage's number, which the layout check alone would
        // not show.
        EXPECT_EQ(info->lv, stage->m_Id);
        const StageLayoutFaults faults =
            StageLayoutCheck::Check(*info, "StageInfo" + std::to_string(stage->m_Id));
        // Each fault becomes a failure of its own and the loop goes on, so one run lists the
        // faults of all stages.
        for (const std::string& line : faults.lines)
            ADD_FAILURE() << line;
    }
}

TEST_F(ShippedStageLayoutsTest, TheFirstStageLoadsFromTheIndexAndSpawnsItsFirstLayer) {
    std::shared_ptr<const ResourceInfo> row = ResourceInfo::GetId("StageInfo1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->type, "Datalith");
    Stock(*Shipped(1));
    LocalDataScope store;  // the stage's drop budget reads the player's stage
    // Capturing starts after the stocking, so only the load itself has to be silent.
    LogCapture log;
    std::optional<float> entryTime = ctrl->LoadStageData(1);
    ASSERT_TRUE(entryTime.has_value());
    EXPECT_EQ(*entryTime, 0.0f) << "no entry animation is played yet";
    // Layer 1 is already on the board and the counter names the layer to spawn next.
    EXPECT_EQ(GameData::CurStageLayer, 2);
    EXPECT_FALSE(Anchors().empty());
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(ShippedStageLayoutsTest, StagesGrowHarderAndTheFirstIsGentle) {
    std::shared_ptr<MyStageInfo> first = Shipped(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->m_bossShowList.empty()) << "the tutorial stage has no boss";
    for (const RowStageInfo& layer : first->stageInfoList)
        EXPECT_LE(layer.randomCountMax, 2);
    // Starting from 0 makes stage 1 prove a positive attack and positive hit points. The layer
    // count may stay level between neighbours, while attack and first-layer hit points must rise
    // strictly.
    int previousLayers = 0, previousAtk = 0, previousHp = 0;
    for (int stage = 1; stage <= 20; ++stage) {
        std::shared_ptr<MyStageInfo> info = Shipped(stage);
        ASSERT_NE(info, nullptr);
        EXPECT_GE(info->totalLayer, previousLayers) << stage;
        EXPECT_GT(info->monsterAtk, previousAtk) << stage;
        EXPECT_GT(info->stageInfoList.front().monsterHP, previousHp) << stage;
        previousLayers = info->totalLayer;
        previousAtk = info->monsterAtk;
        previousHp = info->stageInfoList.front().monsterHP;
        // Bosses are required from stage 5 on and barred from stage 1; stages 2 to 4 may go either
        // way.
        if (stage >= 5) {
            EXPECT_FALSE(info->m_bossShowList.empty()) << stage;
        }
    }
}

TEST_F(ShippedStageLayoutsTest, EveryStageSpawnsSoundlyOverManySeeds) {
    for (int stage = 1; stage <= 20; ++stage) {
        for (uint32_t seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed));
            NewController();
            // Seeding after the new controller exists keeps anything drawn while making it from
            // shifting the sequence, so a failing stage and seed can be replayed.
            engine::Random::InitState(seed);
            std::shared_ptr<MyStageInfo> info = Shipped(stage);
            Stock(*info, 60);
            LogCapture log;
            ASSERT_TRUE(ctrl->StartStage(info, "StageInfo" + std::to_string(stage)).has_value());
            // Pieces never move here, so later layers meet a crowded board.
            for (int turn = 0; turn < info->totalLayer + 4; ++turn) {
                // The free cells are refreshed first so that the count describes the board just
                // before this spawn. The loop runs four turns more than the stage has layers,
                // which covers the turns after they run out.
                GameData::RefreshMonsterBirthPointList();
                const size_t freeSpawnCells = GameData::MonsterBirthPointList.size();
                size_t cap = static_cast<size_t>(info->m_bossRandomMonsterMax);
                if (!ctrl->isTopLayer()) {
                    // Before the top layer the bound is the free spawn cells plus the non-zero ids
                    // of the coming layer's fixed rows, where 0 means an empty cell. With 3 free
                    // cells and one fixed row {0, 1001} it is 3 + 1 = 4. It is an upper bound, not
                    // the expected number.
                    cap = freeSpawnCells;
                    for (const FixRowMonsterInfo& row :
                         info->stageInfoList[GameData::CurStageLayer - 1].fixMonsterList)
                        cap += static_cast<size_t>(std::count_if(row.rowList.begin(), row.rowList.end(),
                                                                 [](int id) { return id != 0; }));
                }
                // Phase, spawn cells and pieces are all taken before the call, because spawning
                // changes the state they are read from. The cell list is a copy for the same
                // reason.
                const bool bossPhase = ctrl->isTopLayer();
                const std::vector<Vector2Int> spawnCells = GameData::MonsterBirthPointList;
                const std::vector<BaseMonster*> before = Anchors();
                ctrl->CreateLayerMonster();
                const std::vector<BaseMonster*> after = Anchors();
                // The sizes are unsigned, so a spawn that lost pieces would wrap to a huge
                // difference and fail as well.
                EXPECT_LE(after.size() - before.size(), cap) << "pieces capped by free cells";
                if (!bossPhase) continue;
                for (BaseMonster* piece : after) {
                    // Only newcomers are judged; a piece from an earlier turn may rightly stand on
                    // a spawn cell.
                    if (std::find(before.begin(), before.end(), piece) != before.end()) continue;
                    EXPECT_GE(piece->y, 1) << "boss-phase piece in row 0";
                    const Vector2Int size = piece->GetSizeType();
                    // The far edges are exclusive: a 2x2 piece at (1, 3) covers x 1 to 2 and y 3
                    // to 4, so a spawn cell at (2, 4) fails and one at (3, 4) passes.
                    for (Vector2Int spawn : spawnCells)
                        EXPECT_FALSE(spawn.x >= piece->x && spawn.x < piece->x + size.x &&
                                     spawn.y >= piece->y && spawn.y < piece->y + size.y)
                            << "boss-phase piece on a spawn cell";
                }
            }
            for (BaseMonster* piece : Anchors()) {
                if (piece->isBoss()) {
                    EXPECT_GE(piece->y, 1) << piece->MonsterID();
                }
                const Vector2Int size = piece->GetSizeType();
                // Every cell a piece covers must lead back to that piece. Two overlapping pieces
                // cannot both pass, since the shared cell returns a single pointer.
                for (int i = piece->x; i < piece->x + size.x; ++i)
                    for (int j = piece->y; j < piece->y + size.y; ++j)
                        EXPECT_EQ(GameData::GetMonster({i, j}), piece) << piece->MonsterID();
            }
            // Other log lines are tolerated; only those naming a layout fail, as the stage was
            // started under that name.
            for (const LoggedLine& line : log.lines)
                EXPECT_EQ(line.text.find("StageInfo"), std::string::npos) << line.text;
        }
    }
}

}  // namespace
}  // namespace zumzum::test
