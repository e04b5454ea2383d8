// The monster phase: readiness over turns, the attacks, heals, deaths with their spawns, and the board-wide
// queries of the monster rounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/SpawnFixture.h"
#include "battle/monsters/MonsterCtrl.h"
#include "battle/monsters/UIMonsterBullet.h"
#include "battle/player/PlayerCtrl.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonFixture.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum::test {
namespace {

using engine::Vector2Int;
using engine::Vector3;

// Stands for the stage's attack strength in every test that leaves it alone, so a factor of 2 in
// an action must show up as a hit of 20.
constexpr int kStageAtk = 10;
constexpr int kObstacle = 3;
constexpr int kSkillBallProp = 1;

// Fixture for the monster rounds. Tests put pieces on a five-column grid, call a static round of
// MonsterCtrl and let frames pass. What the round causes is then read from three vectors that
// event listeners fill in order of arrival: hits on the player, pieces reported as leaving, and
// floating texts. The grid, the stage attack and the bullet pools are static state of GameData,
// which is why SetUp builds a new grid and TearDown resets what it changed.
class MonsterPhaseTest : public SpawnTest {
  protected:
    void SetUp() override {
        SpawnTest::SetUp();
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        GameData::NewGrid(5);
        GameData::CurStageAtk = kStageAtk;
        config = GameData::gameConfig();
        // A copy by value, taken before the speeds are changed. The config object is shared
        // through GameData, so a changed speed would carry over into later tests if TearDown did
        // not write this copy back.
        saved = *config;
        // Both speeds are 100 units per second, which turns distances straight into times: 300
        // units take 3 s, or 150 frames of 0.02 s.
        config->buttomAtkMoveSpeed = 100;
        config->monsterBulletMoveSpeed = 100;
        engine::GameObject* go = engine::GameObject::Create("Player");
        player = go->AddComponent<PlayerCtrl>();
        player->buttomAtkPoint = engine::GameObject::Create("buttom", go->transform())->transform();
        player->remoteAtkPoint = engine::GameObject::Create("remote", go->transform())->transform();
        // The two attack points differ in height, so a shot and a charge from the same place take
        // different times. From y 300 a charge has 300 units to go and a shot only 200.
        player->remoteAtkPoint->SetPosition({0, 100, 0});
        player->_player = GamePlayer{};
        // Far more hit points than all the hits of a test add up to, so the player's death never
        // gets mixed into a phase.
        player->_player->hp = player->_player->hpUpLimit = 1000000;
        player->_player->missProb = -100;
        auto* bus = GEM::instance();
        bus->AddEvent(GameEventEnum::PlayerHit, engine::Callback<void(PlayerHitArgs)>::FromLambda(
                                                    [this](PlayerHitArgs hit) { hits.push_back(hit); }));
        bus->AddEvent(GameEventEnum::MonsterButtomElim,
                      engine::Callback<void(engine::GameObject*)>::FromLambda(
                          [this](engine::GameObject* go) { leftBoard.push_back(go); }));
        // What the turn controller does with a wiped-out piece: off the grid, back to its pool.
        bus->AddEvent(GameEventEnum::ChessWipeOut,
                      engine::Callback<void(engine::GameObject*)>::FromLambda([](engine::GameObject* go) {
                          BaseMonster* piece = go->GetComponent<BaseMonster>();
                          // The cell to clear comes from the piece's own x and y, its anchor, so
                          // those must still be the ones it was registered under. The object is
                          // only made inactive, which lets a test read a dead piece's hit points
                          // afterwards.
                          GameData::RemoveMonster({piece->x, piece->y});
                          go->SetActive(false);
                      }));
        bus->AddEvent(GameEventEnum::DamageFlyText,
                      engine::Callback<void(DamageFlyArgs)>::FromLambda(
                          [this](DamageFlyArgs args) { texts.push_back(args); }));
    }
    void TearDown() override {
        *config = saved;
        // Static, so it outlives the fixture. Back to zero, it cannot add attack strength to a
        // test that never set it.
        GameData::CurStageAtk = 0;
        MonsterCtrl::ClearOnExitScene();
        SpawnTest::TearDown();
    }

    /// A piece registered on the grid at cell.
    BaseMonster* Put(const RowSpec& spec, Vector2Int cell, int hp = 100) {
        // Builds the piece through the base fixture first and then registers it. The expectation
        // on AddMonster makes a failed registration show up here, instead of as a puzzling result
        // of the round later on. The piece is returned even then.
        BaseMonster* piece = Piece(spec, hp, cell);
        EXPECT_TRUE(GameData::AddMonster(cell, piece));
        return piece;
    }

    std::shared_ptr<GameSceneConfig> config;
    GameSceneConfig saved;
    PlayerCtrl* player = nullptr;
    std::vector<PlayerHitArgs> hits;
    std::vector<engine::GameObject*> leftBoard;
    std::vector<DamageFlyArgs> texts;
};

// The third field of an action is its interval, counted in turns from the first one. With 3 the
// piece acts on turns 0 and 3, with 2 on turns 0, 2 and 4, with 0 on the first turn and not again,
// and with -1 on every turn, just as with 1. The action is a heal with factor 0, so the turns
// leave no damage or healing behind.
TEST_F(MonsterPhaseTest, ActionsAreDueByTheirIntervalsOverTurnsAndTheReadyPoseForetellsThem) {
    const struct {
        int interval;
        std::vector<bool> due;
    } cases[] = {{-1, {true, true, true, true, true, true}},
                 {0, {true, false, false, false, false, false}},
                 {1, {true, true, true, true, true, true}},
                 {2, {true, false, true, false, true, false}},
                 {3, {true, false, false, true, false, false}}};
    for (const auto& c : cases) {
        // Each case needs an empty grid. The round answers for the whole board, so a piece left
        // from the case before would make turns look due that are not.
        GameData::NewGrid(5);
        BaseMonster* piece = Put({.action = "5004:0:" + std::to_string(c.interval)}, {1, 2});
        std::vector<bool> due;
        std::vector<bool> posed;
        for (size_t turn = 0; turn < c.due.size(); ++turn) {
            // The ready pose is chosen at the turn's start, before the phase counts on.
            posed.push_back(piece->isReadyForNextPhase());
            // The round returns whether a piece was ready and also moves the count on to the next
            // turn. It must run exactly once per loop pass, and after the pose is read, or the two
            // lists would be a turn apart.
            due.push_back(MonsterCtrl::MonsterNormalAtkRound());
        }
        EXPECT_EQ(due, c.due) << "interval " << c.interval;
        EXPECT_EQ(posed, c.due) << "the pose shows exactly before the phases it acts in, interval "
                                << c.interval;
    }
}

TEST_F(MonsterPhaseTest, AFrozenPieceNeitherAttacksNorMoves) {
    // A charge, a shot and a heal, all with interval 1 and so due on the first turn, and below
    // them a move as well. That leaves the buff as the reason for each refusal.
    BaseMonster* piece = Put({.action = "5001:1:1_5002:1:1_5004:1:1"}, {0, 0});
    piece->moveActionList.emplace_back("1001:1:1");
    piece->AddBuff(BuffSpecialStatus::Frozen);
    EXPECT_FALSE(piece->isCanAtk());
    EXPECT_FALSE(piece->isCanNormalMove());
    EXPECT_FALSE(piece->IsCanMove());
    EXPECT_FALSE(MonsterCtrl::MonsterNormalAtkRound());
    // Frames still pass after the round has said no, because a hit comes late: a wrongly started
    // charge would show up here and not in the return value.
    Frames(5);
    EXPECT_TRUE(hits.empty());
}

TEST_F(MonsterPhaseTest, ABottomChargeHitsAtTheTargetAndReturnsOverTheSameTime) {
    BaseMonster* piece = Put({.action = "5001:2:1_5002:1:1"}, {0, 0});
    piece->transform()->SetPosition({0, 300, 0});
    ASSERT_TRUE(MonsterCtrl::MonsterNormalAtkRound());
    // 145 frames of 0.02 s are 2.9 s, just short of the 3 s charge. The next 10 frames bring it to
    // 3.1 s, so the hit is pinned to a window of 0.2 s.
    Frames(145, 0.02f);
    EXPECT_TRUE(hits.empty()) << "the charge takes distance / speed = 3 s";
    Frames(10, 0.02f);
    ASSERT_EQ(hits.size(), 1u) << "a bottom piece with a shot as well only charges";
    EXPECT_FALSE(hits[0].isRemote);
    EXPECT_FALSE(hits[0].isBoss);
    EXPECT_FLOAT_EQ(hits[0].atk, 2.0f * kStageAtk);
    // Another 3.2 s covers the 3 s way back, whose end lies at about 6 s.
    Frames(160, 0.02f);
    EXPECT_NEAR(piece->transform()->position().y, 300, 0.01f) << "back home without an attack animation";
    EXPECT_TRUE(leftBoard.empty());
}

TEST_F(MonsterPhaseTest, APieceThatLeavesAfterItsChargeIsReportedInsteadOfReturning) {
    MonsterConfigInfo* row = Row({.action = "5001:1:1"});
    // The flag has to be in the row before UpdateItem reads it, so this piece is put together by
    // hand instead of through Put.
    row->m_buttomElim = true;
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("piece", board->transform());
    BaseMonster* piece = go->AddComponent<ChessObj>();
    piece->UpdateItem(row, 100, {2, 0});
    GameData::AddMonster({2, 0}, piece);
    MonsterCtrl::MonsterNormalAtkRound();
    // The piece was not moved up to y 300 as in the charge test, so a few frames are enough for
    // the hit and the report that follows it.
    Frames(3);
    ASSERT_EQ(leftBoard.size(), 1u);
    EXPECT_EQ(leftBoard[0], go);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(MonsterPhaseTest, ARemoteShotHitsOnArrivalWithTheStageAttackOfThatMoment) {
    BaseMonster* piece = Put({.action = "5002:1.5:1"}, {1, 3});
    // The bullet id picks the pool the shot is taken from, so it must match the key 7 under which
    // the bullet is stored below.
    piece->m_info->m_remoteBulletID = 7;
    piece->transform()->SetPosition({0, 300, 0});
    auto* bullet = engine::GameObject::CreateWith<engine::RectTransform>("bullet");
    bullet->AddComponent<UIMonsterBullet>();
    // Stored inactive, so that its being active after the round proves that the shot took this
    // very bullet and switched it on.
    bullet->SetActive(false);
    GameData::allMonsterBulletPool[7].Put(bullet);
    ASSERT_TRUE(MonsterCtrl::MonsterNormalAtkRound());
    EXPECT_TRUE(bullet->activeSelf());
    // Changed while the bullet is in the air. The hit must be 1.5 * 20 = 30; a strength fixed at
    // launch would give 15.
    GameData::CurStageAtk = 20;
    // 1.9 s, then 2.1 s after the next ten frames, on either side of the 2 s flight from y 300 to
    // the remote point at y 100.
    Frames(95, 0.02f);
    EXPECT_TRUE(hits.empty()) << "200 units at 100 per second";
    Frames(10, 0.02f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].isRemote);
    EXPECT_FLOAT_EQ(hits[0].atk, 1.5f * 20);
    EXPECT_FALSE(bullet->activeSelf()) << "back in its pool";
    EXPECT_TRUE(GameData::allMonsterBulletPool[7].Contains(bullet));
}

TEST_F(MonsterPhaseTest, TheNormalRoundLeavesBossesToTheBossRound) {
    Put({.id = 1, .action = "5001:1:1"}, {0, 0});
    // Two cells wide and anchored in column 1, so it stands beside the small piece in column 0.
    // Its factor of 3 tells its hit of 30 apart from the small piece's 10.
    Put({.id = 2, .size = "2x2", .isBoss = 1, .action = "5001:3:1"}, {1, 0});
    EXPECT_TRUE(MonsterCtrl::MonsterNormalAtkRound());
    Frames(3);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0].isBoss);
    EXPECT_TRUE(MonsterCtrl::MonsterBossAtkRound());
    Frames(3);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[1].isBoss);
    EXPECT_FLOAT_EQ(hits[1].atk, 3.0f * kStageAtk);

    // Now the boss is alone, so a true result can come from no other piece. The hit count stays at
    // 2 because hits is not emptied between the two halves.
    GameData::NewGrid(5);
    Put({.id = 2, .size = "2x2", .isBoss = 1, .action = "5001:3:1"}, {1, 0});
    EXPECT_TRUE(MonsterCtrl::MonsterNormalAtkRound()) << "a ready boss counts in the normal round too";
    Frames(3);
    EXPECT_EQ(hits.size(), 2u) << "but does not attack there";
}

TEST_F(MonsterPhaseTest, HealsAreCappedAndGoToTheMostDamagedPiece) {
    BaseMonster* healer = Put({.action = "5004:0.5:1"}, {0, 3}, 100);
    BaseMonster* hurt = Put({}, {2, 3}, 100);
    // At 90 of 100 the piece has room for only 10 more. The floating text still shows the full
    // +50, so the cap applies to the hit points and not to the number shown.
    hurt->SetHP(90);
    MonsterCtrl::MonsterNormalAtkRound();
    Frames(3);
    EXPECT_EQ(hurt->HP(), 100) << "50 healed, capped at the start hit points";
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].colorId, 1004);
    EXPECT_EQ(texts[0].str, "+50");

    // The other piece is full again after the first round, so the healer with 10 of 100 is the one
    // most in need and goes to 60.
    healer->SetHP(10);
    MonsterCtrl::MonsterNormalAtkRound();
    Frames(3);
    EXPECT_EQ(healer->HP(), 60) << "the most damaged piece is the healer itself";
}

TEST_F(MonsterPhaseTest, TheAreaHealCoversTheSquareAroundTheMostDamagedPieceOnce) {
    // Placed away from the square, with 1000 hit points and unhurt, so the healer is neither the
    // target nor a neighbour of it.
    Put({.action = "5005:2:1"}, {4, 6}, 1000);
    BaseMonster* corner = Put({}, {0, 0});
    BaseMonster* near = Put({}, {1, 1});
    BaseMonster* far = Put({}, {2, 2});
    Put({.character = kObstacle}, {0, 1});
    // The corner piece has a tenth of its hit points left and becomes the centre. A reach of 1
    // around {0, 0} takes in {1, 1} but not {2, 2}, and the obstacle at {0, 1} is inside the
    // square yet missing from the list. The part of the square beyond the board's edge adds
    // nothing.
    corner->SetHP(10);
    near->SetHP(50);
    far->SetHP(50);
    EXPECT_EQ(MonsterCtrl::FindHpLowerMonsterNineList(1), (std::vector<BaseMonster*>{corner, near}));
    MonsterCtrl::MonsterNormalAtkRound();
    // Read without letting a frame pass: this heal is applied inside the round itself. Both pieces
    // gain 20 and gain it once.
    EXPECT_EQ(corner->HP(), 30);
    EXPECT_EQ(near->HP(), 70);
    EXPECT_EQ(far->HP(), 50);
}

TEST_F(MonsterPhaseTest, EqualFractionsPickTheFirstVisitedAndPropsOrObstaclesNeverCount) {
    EXPECT_EQ(MonsterCtrl::FindHpLowerMonster(), nullptr);
    EXPECT_TRUE(MonsterCtrl::FindHpLowerMonsterNineList(1).empty());
    Put({.character = kObstacle}, {0, 0});
    EXPECT_FALSE(MonsterCtrl::IsHasMonster(true));
    BaseMonster* prop = Put({.character = kSkillBallProp}, {1, 0});
    // One hit point of 100 would make the prop the clear choice if props were considered at all.
    prop->SetHP(1);
    EXPECT_EQ(MonsterCtrl::FindHpLowerMonster(), nullptr);
    EXPECT_FALSE(MonsterCtrl::IsHasMonster(false));
    EXPECT_TRUE(MonsterCtrl::IsHasMonster(true));
    // Both end up at half their hit points. The board is searched column by column, so the piece
    // in column 2 is found first although the other stands in a lower row.
    BaseMonster* upper = Put({}, {2, 4});
    BaseMonster* lower = Put({}, {3, 1});
    upper->SetHP(50);
    lower->SetHP(50);
    EXPECT_EQ(MonsterCtrl::FindHpLowerMonster(), upper) << "lower column first";
    EXPECT_TRUE(MonsterCtrl::IsHasMonster(false));
}

TEST_F(MonsterPhaseTest, TheResidualCountIsTheMonstersLeft) {
    for (int column = 0; column < 3; ++column)
        Put({.character = kObstacle}, {column, 5});
    for (int column = 0; column < 5; ++column) {
        Put({}, {column, 1});
        Put({}, {column, 2});
    }
    // Fourteen pieces are on the board: three obstacles, ten monsters and this prop. Only the ten
    // count.
    Put({.character = kSkillBallProp}, {4, 4});
    EXPECT_EQ(MonsterCtrl::GetResidualMonsterCount(), 10);
}

TEST_F(MonsterPhaseTest, TheDiamondReviveClearsTheBottomRowsButBossesAndObstacles) {
    // The clearing reaches up to row 2: a plain piece anchored there dies, one in row 3 stays. The
    // tall piece fills rows 2 and 3 and dies as a whole, since its anchor decides and not its
    // upper cell.
    BaseMonster* boss = Put({.id = 2, .size = "2x2", .isBoss = 1}, {0, 1});
    BaseMonster* obstacle = Put({.character = kObstacle}, {2, 0});
    BaseMonster* low = Put({}, {3, 2});
    BaseMonster* high = Put({}, {3, 3});
    BaseMonster* tall = Put({.size = "1x2"}, {4, 2});
    MonsterCtrl::ResurgenceElimMonster();
    EXPECT_EQ(GameData::GetMonster({0, 1}), boss);
    EXPECT_EQ(GameData::GetMonster({2, 0}), obstacle);
    EXPECT_EQ(GameData::GetMonster({3, 2}), nullptr);
    EXPECT_EQ(low->HP(), 0);
    EXPECT_EQ(GameData::GetMonster({3, 3}), high);
    EXPECT_EQ(tall->HP(), 0) << "anchored in row 2";
}

// Goes further than the revive: the boss and the prop die too, at whatever height they stand, and
// only the obstacle is left as an anchor.
TEST_F(MonsterPhaseTest, AtAPassEveryPieceButObstaclesDiesAndDeathSpawnsAreReadAgain) {
    Put({.character = kObstacle}, {0, 0});
    Put({.id = 2, .size = "2x2", .isBoss = 1}, {1, 1});
    Put({.character = kSkillBallProp}, {4, 1});
    Put({}, {3, 4});
    MonsterCtrl::AllMonsterDeath();
    EXPECT_EQ(Anchors().size(), 1u);
    EXPECT_TRUE(Anchors()[0]->isObs());
}

TEST_F(MonsterPhaseTest, ADeathSpawnsEveryPieceOfItsListOnFreeCells) {
    ctrl->allMonsterPools[10041];
    // Four idle copies are more than the two pieces the death should bring, so the count of 2
    // comes from the spawn list and not from a pool that ran dry.
    for (int k = 0; k < 4; ++k) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("idle", ctrl->chess_parent.Get());
        go->AddComponent<ChessObj>();
        go->SetActive(false);
        ctrl->allMonsterPools[10041].Put(go);
    }
    // Only two free squares off row 0 and the spawn row: a second spawn must not pick the first one's cell.
    for (int column = 0; column < 5; ++column)
        for (int row = 1; row < 6; ++row)
            if (!(column == 2 && (row == 2 || row == 3))) Put({.character = kObstacle}, {column, row});
    // The splitter takes one of the two free squares. Its death has to give that square back
    // before the spawns look for a place, otherwise the second piece would find none.
    BaseMonster* splitter = Piece({.id = 1004}, 100, {2, 2});
    // Uses the configured row of 1004, so that the death reads its spawn list from the real
    // settings and not from the row made for the test.
    splitter->m_info = MonsterConfigInfo::GetInfoById(1004);
    ASSERT_TRUE(GameData::AddMonster({2, 2}, splitter));
    splitter->MonsterDeath();
    EXPECT_EQ(CountOf(10041), 2);
    ASSERT_NE(GameData::GetMonster({2, 2}), nullptr);
    ASSERT_NE(GameData::GetMonster({2, 3}), nullptr);
    EXPECT_EQ(GameData::GetMonster({2, 2})->MonsterID(), 10041);
    EXPECT_EQ(GameData::GetMonster({2, 3})->MonsterID(), 10041);
}

TEST_F(MonsterPhaseTest, JumpsAndPortalsTakeTheNewCellAtOnceAndArriveAtItsCentre) {
    // A cell is 100 wide with a gap of 10, so cells lie 110 apart: column 2, row 2 is drawn at
    // 220, 220 and column 3, row 1 at 330, 110. The jumper starts in row 4, at 440.
    GameData::monsterWidth = GameData::monsterHeight = 100;
    GameData::monsterInterval = 10;
    config->JumpMoveTime = 1;
    BaseMonster* jumper = Put({}, {0, 4});
    jumper->moveActionList.emplace_back("1002:1:1");
    BaseMonster* porter = Put({}, {4, 4});
    porter->moveActionList.emplace_back("1005:1:1");
    jumper->SetChessPosAndSize(100, 100, 10);
    porter->SetChessPosAndSize(100, 100, 10);
    MonsterCtrl::MonsterNormalAtkRound();  // the phase the moves belong to
    jumper->JumpMoveAction({2, 2});
    porter->PortalMoveAction({3, 1});
    // No frame has passed yet. The grid position changes with the call and the drawing follows, so
    // other pieces can already plan around the new cells.
    EXPECT_EQ((Vector2Int{jumper->x, jumper->y}), (Vector2Int{2, 2}));
    EXPECT_EQ((Vector2Int{porter->x, porter->y}), (Vector2Int{3, 1}));
    Frames(10, 0.02f);
    EXPECT_GT(jumper->transform()->localPosition().y, 440) << "the arc rises above the start";
    // 1.4 s in all, past the 1 s set for the jump, so both pieces have come to rest.
    Frames(60, 0.02f);
    EXPECT_NEAR(jumper->transform()->localPosition().x, 220, 0.5f);
    EXPECT_NEAR(jumper->transform()->localPosition().y, 220, 0.5f);
    EXPECT_NEAR(porter->transform()->localPosition().x, 330, 0.5f);
    EXPECT_NEAR(porter->transform()->localPosition().y, 110, 0.5f);
}

TEST_F(MonsterPhaseTest, WithAnAttackAnimationTheHitLandsPartWayAndThePieceReturnsAfterIt) {
    BaseMonster* piece = Put({.action = "5001:1:1"}, {0, 0});
    // The piece now has a skeleton to play, unlike in the charge test. That puts the attack
    // animation between arriving and going home.
    auto* skeleton =
        engine::GameObject::Create("graphic", piece->transform())->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = SampleSkeleton();
    skeleton->Initialize(true);
    piece->transform()->SetPosition({0, 100, 0});
    MonsterCtrl::MonsterNormalAtkRound();
    Frames(50, 0.02f);  // the 1 s charge
    // 0.3 s into the attack, then 0.5 s after the next ten frames, on either side of the hit at
    // 0.4 s.
    Frames(15, 0.02f);
    EXPECT_TRUE(hits.empty()) << "the hit lands 0.4 s into the attack";
    Frames(10, 0.02f);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_NEAR(piece->transform()->position().y, 0, 0.01f) << "still at the player during the attack";
    // 1.8 s for the rest of the attack and the 1 s way back over 100 units.
    Frames(90, 0.02f);
    EXPECT_NEAR(piece->transform()->position().y, 100, 0.01f);

    bool died = false;
    // The object must stay active while the animation runs, and only at its end is it switched off
    // and the callback run. 30 frames are 0.6 s, just over the length of the animation.
    piece->PlayDeathAnim([&died] { died = true; });
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    Frames(30, 0.02f);
    EXPECT_TRUE(died) << "after the 0.5 s of \"die\"";
    EXPECT_FALSE(piece->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zumzum::test
