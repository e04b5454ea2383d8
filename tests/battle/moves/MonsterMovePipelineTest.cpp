/*
 * Runs whole turns of monster moves on small boards drawn as text and compares the grid after each
 * step with a drawn result. One call to MonsterCtrl::MoveMonster does the normal step at once; the
 * detours and the jumping bosses follow, each after the wait of the step before, and the callback
 * ends the turn. The grid changes at the start of a step while the drawn pieces catch up during
 * the wait, so the tests check the cells first and the drawn positions last. A second suite
 * follows single random movers frame by frame to check the shape of their path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "battle/monsters/MonsterCtrl.h"
#include "battle/moves/MoveBoardFixture.h"

namespace zumzum::test {
namespace {

/// One turn's moves: the board, then the grid after each of the three moving steps and the wait that
/// follows it, and how many move sounds the turn plays.
struct MoveCase {
    std::string name;
    // Rows are listed from the top down, one character per cell, and the last string is row 0. A
    // dot is an empty cell, and a 2x2 piece fills four cells with its letter.
    Board start;
    Board afterNormal;
    // Seconds until the next step, 0 if this one starts nothing. When a walker and a jumper move
    // in the same step the longer time counts, 0.5 and not 0.3. A jumper or teleporter that finds
    // no new place still costs its time.
    float normalWait;
    Board afterDetour;
    float detourWait;
    Board afterBoss;
    float bossWait;
    // At most 1 in these cases, even if both the detours and the boss step move something. It is 0
    // when a teleporter or boss falls back to its own place, but 1 when a walker sets out and has
    // to go back, although the board looks the same afterwards.
    int sounds;
};

// GoogleTest finds this overload by the argument's type and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr float D = 0.3f;  // down-move time
constexpr float J = 0.5f;  // jump time

// Each case shows a rule through one small board. In BlockedJumperOnObstacleDetoursLeftOnATie the
// jumper stands on an obstacle, so the normal step leaves it alone and waits 0; the detour step
// moves it one cell left, as both sides are equally good, and waits 0.3; the boss step finds
// nothing. In JumpingBossMovesAfterTheDetours the walker first steps left for 0.3, and only then
// does the boss jump for 0.5, into cells that take the walker's new place into account. A new case
// needs all four boards, including those equal to the one before.
const std::vector<MoveCase> kCases = {
    {"StackOnBottomWalkerStays",
     {".", "W", "W", "W"},
     {".", "W", "W", "W"},
     0,
     {".", "W", "W", "W"},
     0,
     {".", "W", "W", "W"},
     0,
     0},
    {"StackAboveGapMovesDownTogether",
     {"W", "W", ".", "W"},
     {".", "W", "W", "W"},
     D,
     {".", "W", "W", "W"},
     0,
     {".", "W", "W", "W"},
     0,
     1},
    {"WalkerAboveBottomLeaverWaits",
     {"..", "..", "W.", "w."},
     {"..", "..", "W.", "w."},
     0,
     {"..", "..", "W.", "w."},
     0,
     {"..", "..", "W.", "w."},
     0,
     0},
    {"WalkerTakesFreeJumpersCellWhileItJumps",
     {"..", "WO", "JO", ".."},
     {"..", "JO", "WO", ".."},
     J,
     {"..", "JO", "WO", ".."},
     0,
     {"..", "JO", "WO", ".."},
     0,
     1},
    {"TeleporterWithOnlyItsOwnPlaceStays",
     {"..", "OO", "OP", "O."},
     {"..", "OO", "OP", "O."},
     J,
     {"..", "OO", "OP", "O."},
     0,
     {"..", "OO", "OP", "O."},
     0,
     0},
    {"BlockedJumperOnObstacleDetoursLeftOnATie",
     {"...", ".J.", ".O.", "..."},
     {"...", ".J.", ".O.", "..."},
     0,
     {"...", "J..", ".O.", "..."},
     D,
     {"...", "J..", ".O.", "..."},
     0,
     1},
    {"PieceOnBottomObstacleIsNoDetourCandidate",
     {"...", "...", ".W.", ".O."},
     {"...", "...", ".W.", ".O."},
     0,
     {"...", "...", ".W.", ".O."},
     0,
     {"...", "...", ".W.", ".O."},
     0,
     0},
    {"DetourGoesTowardTheOnlyWayAround",
     {"....", "W...", "OOO.", "...."},
     {"....", "W...", "OOO.", "...."},
     0,
     {"....", ".W..", "OOO.", "...."},
     D,
     {"....", ".W..", "OOO.", "...."},
     0,
     1},
    {"RunOfTwoStepsLeftTogether",
     {"....", ".WW.", ".OOO", "...."},
     {"....", ".WW.", ".OOO", "...."},
     0,
     {"....", "WW..", ".OOO", "...."},
     D,
     {"....", "WW..", ".OOO", "...."},
     0,
     1},
    {"RunOfTwoStepsRightLeaderFirst",
     {"....", ".WW.", "OOO.", "...."},
     {"....", ".WW.", "OOO.", "...."},
     0,
     {"....", "..WW", "OOO.", "...."},
     D,
     {"....", "..WW", "OOO.", "...."},
     0,
     1},
    {"NoWayAroundMeansNoDetour",
     {"...", ".W.", "OOO", "..."},
     {"...", ".W.", "OOO", "..."},
     0,
     {"...", ".W.", "OOO", "..."},
     0,
     {"...", ".W.", "OOO", "..."},
     0,
     0},
    {"FrozenWalkerHoldsUpTheColumn",
     {"W", "W", "F", "."},
     {"W", "W", "F", "."},
     0,
     {"W", "W", "F", "."},
     0,
     {"W", "W", "F", "."},
     0,
     0},
    {"FrozenPieceOnObstacleStillDetours",
     {"...", ".F.", ".O.", "..."},
     {"...", ".F.", ".O.", "..."},
     0,
     {"...", "F..", ".O.", "..."},
     D,
     {"...", "F..", ".O.", "..."},
     0,
     1},
    {"JumpExtrusionNeverMovesAndHoldsUp",
     {".", "W", "X", "."},
     {".", "W", "X", "."},
     0,
     {".", "W", "X", "."},
     0,
     {".", "W", "X", "."},
     0,
     0},
    {"RandomHorizontalHoldsUpAndOnlyDetours",
     {".W.", ".H.", ".O.", "..."},
     {".W.", ".H.", ".O.", "..."},
     0,
     {".W.", "H..", ".O.", "..."},
     D,
     {".W.", "H..", ".O.", "..."},
     0,
     1},
    {"WalkingBossMovesDownWithTheOthers",
     {"...", "BB.", "BBW", "..."},
     {"...", "...", "BB.", "BBW"},
     D,
     {"...", "...", "BB.", "BBW"},
     0,
     {"...", "...", "BB.", "BBW"},
     0,
     1},
    {"JumpingBossMovesAfterTheDetours",
     {"....", "...W", "KKOO", "KK.."},
     {"....", "...W", "KKOO", "KK.."},
     0,
     {"....", "..W.", "KKOO", "KK.."},
     D,
     {"....", "KKW.", "KKOO", "...."},
     J,
     1},
    {"JumpingBossWithoutASquareGoesBack",
     {"...", ".W.", "KKO", "KK."},
     {"...", ".W.", "KKO", "KK."},
     0,
     {"...", ".W.", "KKO", "KK."},
     0,
     {"...", ".W.", "KKO", "KK."},
     J,
     0},
    {"WideWalkerIgnoresObstaclesBesideItsColumns",
     {"...", "BB.", "BB.", "..O"},
     {"...", "...", "BB.", "BBO"},
     D,
     {"...", "...", "BB.", "BBO"},
     0,
     {"...", "...", "BB.", "BBO"},
     0,
     1},
    {"WideWalkerOverAnObstacleStays",
     {"...", "BB.", "BB.", ".O."},
     {"...", "BB.", "BB.", ".O."},
     0,
     {"...", "BB.", "BB.", ".O."},
     0,
     {"...", "BB.", "BB.", ".O."},
     0,
     0},
    {"WideWalkerHeldInOneColumnKeepsItsUpperCells",
     {"W.", "BB", "BB", ".W"},
     {"W.", "BB", "BB", ".W"},
     0,
     {"W.", "BB", "BB", ".W"},
     0,
     {"W.", "BB", "BB", ".W"},
     0,
     0},
    {"WideJumperWithNoPlaceAnywhereStaysAndTheWalkerGoesBack",
     {"W.", "QQ", "QQ", "ww"},
     {"W.", "QQ", "QQ", "ww"},
     J,
     {"W.", "QQ", "QQ", "ww"},
     0,
     {"W.", "QQ", "QQ", "ww"},
     0,
     1},
    {"WideJumperWithoutASquareTakesTheFirstPlaceItFits",
     {"W.", "QQ", "QQ", ".."},
     {"..", "W.", "QQ", "QQ"},
     J,
     {"..", "W.", "QQ", "QQ"},
     0,
     {"..", "W.", "QQ", "QQ"},
     0,
     1},
};

class MonsterMovePipelineTest : public MoveBoardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MonsterMovePipelineTest, GridAndWaitAfterEachStep) {
    const MoveCase& c = GetParam();
    Draw(c.start);
    int calls = 0;
    // Returns after the normal step. The later steps run from within the waits below, so calls
    // must live until the last of them is over.
    MonsterCtrl::MoveMonster([&calls] { ++calls; });
    EXPECT_EQ(Drawn(), c.afterNormal) << "after the normal step";
    ExpectGridWhole();
    RunWait(c.normalWait, c.afterNormal);
    EXPECT_EQ(Drawn(), c.afterDetour) << "after the detour step";
    ExpectGridWhole();
    RunWait(c.detourWait, c.afterDetour);
    EXPECT_EQ(Drawn(), c.afterBoss) << "after the boss step";
    ExpectGridWhole();
    // The callback may come only after the wait of the last step, even when that step moved
    // nothing, and then exactly once.
    EXPECT_EQ(calls, 0);
    RunWait(c.bossWait, c.afterBoss);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SoundsPlayed(), c.sounds);
    for (const auto& [piece, letter] : letters) {
        // The slides have caught up: every piece is drawn on its cell (100 units a cell, no gap).
        const engine::Vector2Int size = piece->GetSizeType();
        // A piece is drawn at its centre while x and y name its lower left cell. A 2x2 piece in
        // column 1 is therefore drawn at 100 * (0.5 + 1) = 150, a single one at 100.
        const engine::Vector3 drawn = piece->transform()->localPosition();
        EXPECT_NEAR(drawn.x, 100 * ((size.x - 1) * 0.5f + piece->x), 1e-3f) << letter;
        EXPECT_NEAR(drawn.y, 100 * ((size.y - 1) * 0.5f + piece->y), 1e-3f) << letter;
        // The marks set while planning must be back at their resting values for every piece, moved
        // or not, or they would leak into the next turn's plan.
        EXPECT_FALSE(piece->isMove) << letter;
        EXPECT_TRUE(piece->isNotIntercept) << letter;
        EXPECT_FALSE(piece->isObsIntercept) << letter;
    }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Boards, MonsterMovePipelineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

/// A random mover's way to its new place: the jumper's arc climbs at least a cell above both ends, the
/// teleporter's slide never leaves the straight line between them.
struct RandomMoveCase {
    std::string name;
    char letter;
    // Chooses the check: a rise of at least 100 above both ends for an arc, and no rise at all for
    // a straight slide.
    bool arcs;
};

void PrintTo(const RandomMoveCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomMoverPathTest : public MoveBoardTest, public ::testing::WithParamInterface<RandomMoveCase> {};

TEST_P(RandomMoverPathTest, DrawnByThePiecesOwnMove) {
    const RandomMoveCase& c = GetParam();
    // A single piece in the middle of an empty 3x3 board. Its destination is random, so the test
    // reads the cell from the piece afterwards instead of expecting a fixed one.
    Draw({"...", std::string{'.', c.letter, '.'}, "..."});
    BaseMonster* piece = letters.begin()->first;
    // Taken before the move starts, since the piece's height changes from the first frame on.
    const float startY = piece->transform()->localPosition().y;
    MonsterCtrl::MoveMonster([] {});
    float highest = startY;
    for (float elapsed = 0; elapsed < kJumpMoveTime; elapsed += kFrame) {
        Frames(1, kFrame);
        // Sampled after every frame, because the top of the arc lies somewhere between the two
        // ends and is gone by the time the piece lands.
        highest = std::max(highest, piece->transform()->localPosition().y);
    }
    const float endY = piece->transform()->localPosition().y;
    EXPECT_NEAR(endY, 100.0f * piece->y, 1e-3f);
    // Measured from the higher end, so it does not matter whether the piece went up or down. From
    // 100 to 200 with a top at 300 the rise is 100; a straight slide peaks at one of its ends and
    // gives 0.
    const float rise = highest - std::max(startY, endY);
    if (c.arcs)
        EXPECT_GE(rise, 100) << "the jump slid instead of arcing";
    else
        EXPECT_NEAR(rise, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Movers, RandomMoverPathTest,
                         ::testing::Values(RandomMoveCase{"JumperArcs", 'J', true},
                                           RandomMoveCase{"TeleporterSlidesStraight", 'P', false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zumzum::test
