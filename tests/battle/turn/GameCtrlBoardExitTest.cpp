// Pieces leaving the board during a stage: from the bottom row after their charge, or by dying. A piece that
// has left is gone for good: its buffs go with it, a second contact does nothing, and the stage is checked
// for a pass.
#include "battle/balls/BattleLayers.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/drops/StageDropManager.h"
#include "battle/monsters/MonsterCtrl.h"
#include "battle/player/PlayerCtrl.h"
#include "battle/turn/TurnFixture.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum::test {
namespace {

constexpr int kBomber = 1008;  // charges from row 0 and leaves the board
constexpr int kShippedBurn = 1;
constexpr int kBubble = 9002;

class BoardExitTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        avatar = engine::GameObject::Create("Player")->AddComponent<PlayerCtrl>();
        avatar->_player = GamePlayer{};
        avatar->_player->atk = 1000;
        avatar->_player->hp = avatar->_player->hpUpLimit = 1000000;
        // The board is laid out in plain units here: a charge of the game's speed would take minutes.
        savedChargeSpeed = config->buttomAtkMoveSpeed;
        config->buttomAtkMoveSpeed = 10000;
    }
    void TearDown() override {
        config->buttomAtkMoveSpeed = savedChargeSpeed;
        TurnTest::TearDown();
    }
    /// A piece of that row put straight on the board.
    BaseMonster* Put(int id, engine::Vector2Int cell, int hp) {
        Stock(*Layout(3, {Layer({{id}})}), 2);
        ctrl->CreateMonster(id, hp, cell);
        return GameData::GetMonster(cell);
    }

    PlayerCtrl* avatar = nullptr;
    float savedChargeSpeed = 0;
};

TEST_F(BoardExitTest, ABurningPieceLeavingFromTheBottomLeavesTheGridWhole) {
    BusRecorder<engine::GameObject*> wipedOut(GameEventEnum::ChessWipeOut);
    BusRecorder<engine::GameObject*> left(GameEventEnum::MonsterButtomElim);
    Enter(Layout(3, {Layer({{0}}), Layer({{0}})}));
    BaseMonster* bomber = Put(kBomber, {0, 0}, 10);
    ASSERT_NE(bomber, nullptr);
    BuffSystem::Instance()->AddBuff(kShippedBurn, bomber);
    ASSERT_TRUE(bomber->HasBuffStatus(BuffSpecialStatus::Burning));
    const int expBefore = StageDropManager::instance()->totalExp;

    MonsterCtrl::MonsterNormalAtkRound();
    Seconds(1);
    ASSERT_EQ(left.posts.size(), 1u) << "the bomber charged and left";
    EXPECT_FALSE(bomber->gameObject()->activeSelf()) << "pooled";
    EXPECT_FALSE(bomber->HasBuffStatus(BuffSpecialStatus::Burning));
    // A piece walks into the cell the bomber left; then the next turn's buffs tick.
    BaseMonster* slime = Put(kSlime, {0, 0}, 1000);
    ASSERT_NE(slime, bomber);
    BuffSystem::Instance()->OnPlayerRoundStart();
    Seconds(0.5f);
    EXPECT_EQ(GameData::GetMonster({0, 0}), slime) << "the live piece on that cell stays";
    EXPECT_TRUE(wipedOut.posts.empty()) << "the pooled bomber does not die again";
    EXPECT_EQ(StageDropManager::instance()->totalExp, expBefore) << "no loot for the pooled bomber";
    const BuffBag* bag = BuffSystem::Instance()->FindBag(*bomber);
    EXPECT_TRUE(bag == nullptr || bag->_buffs.empty()) << "its bag left with it";
}

TEST_F(BoardExitTest, TheLastPieceLeavingFromTheBottomWinsTheStage) {
    BusRecorder<> passes(GameEventEnum::StagePass);
    Enter(Layout(3, {Layer({{0}})}));
    Put(kBomber, {1, 0}, 1000);
    MonsterCtrl::MonsterNormalAtkRound();
    Seconds(1.5f);
    EXPECT_EQ(passes.posts.size(), 1u);
    EXPECT_EQ(ctrl->m_gameState, EGameState::ePass);
}

TEST_F(BoardExitTest, TwoContactsInOneStepKillAPieceOnce) {
    BusRecorder<engine::GameObject*> wipedOut(GameEventEnum::ChessWipeOut);
    BusRecorder<DamageFlyArgs> texts(GameEventEnum::DamageFlyText);
    Enter(Layout(3, {Layer({{0}}), Layer({{0}})}));
    BaseMonster* slime = Put(kSlime, {1, 2}, 40);
    StageDropManager::instance()->StageSingleMonsterGold = 30;
    slime->Damage(40, DamageType::Common);
    slime->Damage(40, DamageType::Common);
    slime->MonsterDeath();
    EXPECT_EQ(wipedOut.posts.size(), 1u);
    EXPECT_EQ(texts.posts.size(), 1u) << "the second contact shows nothing";
    EXPECT_EQ(StageDropManager::instance()->curRoundDropGold, 30) << "one loot roll";

    // The pooled object bound again is a new piece that can die.
    slime->UpdateItem(slime->m_info, 40, {1, 2});
    slime->Damage(40, DamageType::Common);
    EXPECT_EQ(wipedOut.posts.size(), 2u);
}

TEST_F(BoardExitTest, TheShippedBallBubbleAddsABallAtTurnEndOnceForTwoContacts) {
    BattleLayers::NameLayers();
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->SetLayer(BattleLayers::kBall);
    Enter(Layout(3, {Layer({{0}}), Layer({{0}})}));
    engine::GameObject* made =
        CommonFunction::InstanceStamplet("monster_9002", ctrl->chess_parent.Get(), false);
    ASSERT_NE(made, nullptr);
    made->SetActive(false);
    ctrl->allMonsterPools[kBubble].Put(made);
    ctrl->CreateMonster(kBubble, 1, {2, 3});
    BaseMonster* bubble = GameData::GetMonster({2, 3});
    ASSERT_NE(bubble, nullptr);
    const int before = BallSystem::Instance()->TotalBallCount();
    bubble->OnTriggerEnter2D(*ball);
    bubble->OnTriggerEnter2D(*ball);  // a second ball in the same physics step
    EXPECT_EQ(GameData::GetMonster({2, 3}), nullptr) << "collected";
    ctrl->SetCanShoot(false);
    EndBallPhase();
    EXPECT_EQ(BallSystem::Instance()->TotalBallCount(), before + 1);
}

TEST_F(BoardExitTest, ADeathSpawnNeverLandsOnAFlyingBall) {
    constexpr int kSplitter = 1004;  // spawns two splitlings
    constexpr int kStone = 1;
    Enter(Layout(3, {Layer({{0}}), Layer({{0}})}));
    Stock(*Layout(3, {Layer({{10041}})}), 2);
    // Two free cells off row 0 and the spawn row: the splitter's own and the one above it.
    for (int column = 0; column < 3; ++column)
        for (int row = 1; row < GameData::MonsterYCount - 1; ++row)
            if (!(column == 1 && (row == 2 || row == 3))) Put(kStone, {column, row}, 1000);
    BaseMonster* splitter = Put(kSplitter, {1, 2}, 10);
    ASSERT_NE(splitter, nullptr);
    // A ball flies through the middle of the cell above.
    Ball* ball = BallSystem::Instance()->HoldBalls().at(0);
    ball->Shoot({0, 0, 0}, {0, 1});
    const float pitchX = GameData::monsterWidth + GameData::monsterInterval;
    const float pitchY = GameData::monsterHeight + GameData::monsterInterval;
    ball->transform()->SetPosition(ctrl->chess_parent->TransformPoint({1 * pitchX, 3 * pitchY, 0}));

    splitter->Damage(1000, DamageType::Common);
    EXPECT_EQ(CountOf(10041), 1) << "the second splitling has no place left";
    ASSERT_NE(GameData::GetMonster({1, 2}), nullptr);
    EXPECT_EQ(GameData::GetMonster({1, 2})->MonsterID(), 10041);
    EXPECT_EQ(GameData::GetMonster({1, 3}), nullptr) << "not on the ball";
}

}  // namespace
}  // namespace zumzum::test
