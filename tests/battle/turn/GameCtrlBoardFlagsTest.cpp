// The turn controller keeps the board flags: each turn starts with no ball back and the board counting, a
// removal that leaves the stage unpassed reads the board again, and the first ball back sets its flag.
#include "battle/turn/TurnFixture.h"

namespace zumzum::test {
namespace {

class BoardFlagsTest : public TurnTest {
  protected:
    static void Remove(BaseMonster* piece) {
        GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, piece->gameObject());
    }
};

TEST_F(BoardFlagsTest, EachTurnStartsWithNoBallBackAndTheBoardCounting) {
    GameData::SetisHasMonster(false);
    GameData::SetisFristBallBack(true);
    Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})}));
    ASSERT_TRUE(ctrl->isCanShoot);
    EXPECT_FALSE(GameData::isFristBallBack());
    EXPECT_TRUE(GameData::isHasMonster());

    GEM::instance()->OnEvent(GameEventEnum::FristBallBack, engine::Vector3{});
    EXPECT_TRUE(GameData::isFristBallBack());
}

TEST_F(BoardFlagsTest, ARemovalThatLeavesTheStageUnpassedReadsTheBoardAgain) {
    Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})}));
    const auto pieces = Anchors();
    ASSERT_EQ(pieces.size(), 1u);
    Remove(pieces[0]);
    Seconds(0.1f);
    EXPECT_TRUE(GameData::isHasMonster()) << "the check waits 0.2 s";
    Seconds(0.2f);
    EXPECT_FALSE(GameData::isHasMonster()) << "a layer is still to come, and the board is empty";
}

}  // namespace
}  // namespace zumzum::test
