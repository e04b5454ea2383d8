// Stacking buffs of one row on a piece, and the kinds of row a bag accepts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/buffs/BuffFixture.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Status = BuffSpecialStatus;

// Exercises buff stacking at two levels: scripted hits and turn starts on a bag made directly for
// one piece, then BuffSystem choosing the bag for each piece. After a script, the turns left, the
// status counter and the piece's own ice state are compared, as all three must agree on whether a
// buff holds. A count of -1 means the status never got a counter entry, which differs from an
// entry that fell back to 0.
TEST_F(BuffTest, StackingFollowsTheRowsLimitAndTurns) {
    // Script: 'H' a hit adds the row's buff, 'T' a player turn starts.
    const struct {
        const char* name;
        BuffSpec row;
        const char* script;
        // Listed in the order added, which a refresh does not change. For HTHTH with limit 2 and
        // three turns the list goes {3}, {2}, {2, 3}, {1, 2}, and the last hit resets the 1,
        // giving {3, 2}.
        std::vector<int> turnsLeft;
        int statusCount;
    } cases[] = {
        {"below the limit each hit adds one", {.maxLimit = 2, .holdRound = 3}, "HH", {3, 3}, 2},
        {"a full list refreshes the buff with the fewest turns left",
         {.maxLimit = 2, .holdRound = 3},
         "HTHTH",
         {3, 2},
         2},
        {"a full one-turn list is not refreshed", {.maxLimit = 1, .holdRound = 1}, "HH", {1}, 1},
        {"a refreshed buff keeps the status count", {.maxLimit = 1, .holdRound = 2}, "HTH", {2}, 1},
        {"an expired buff leaves its list and the next hit adds anew", {.holdRound = 1}, "HTH", {1}, 1},
        {"a buff starting at 0 turns never ends", {.holdRound = 0}, "HTT", {-2}, 1},
        {"a kind the bag does not know adds nothing", {.type = "BuffShield", .maxLimit = 2}, "H", {}, -1},
        {"a damage buff without its factor adds nothing", {.type = "BuffDamage"}, "H", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseMonster* piece = Piece({}, 1000);
        BuffBag bag(*piece);
        // The row sits in the fixture's deque, where adding further rows does not move it, so the
        // reference stays valid.
        const BuffDataInfo& row = BuffRow(c.row);
        for (const char step : std::string(c.script)) {
            if (step == 'H') bag.AddBuff(row);
            if (step == 'T') bag.OnPlayerRoundStart();
        }
        EXPECT_EQ(TurnsLeft(bag, row.m_Id), c.turnsLeft);
        EXPECT_EQ(StatusCount(bag, Status::Frozen), c.statusCount);
        // Both 0 and the missing entry, -1, have to leave the piece unfrozen.
        EXPECT_EQ(piece->isIce(), c.statusCount > 0);
    }
}

TEST_F(BuffTest, ALimitOfZeroLogsAndAddsNothing) {
    BaseMonster* piece = Piece({}, 1000);
    BuffBag bag(*piece);
    LogCapture logs;
    bag.AddBuff(BuffRow({.id = 7, .maxLimit = 0, .holdRound = 2}));
    // The message ends with the row's id, here 7.
    EXPECT_TRUE(logs.Contains("可挂载数量不能为0 ： 7"));
    EXPECT_TRUE(TurnsLeft(bag, 7).empty());
    EXPECT_FALSE(piece->isIce());

    // A capture of its own keeps the line logged for row 7 out of the second judgement.
    LogCapture quiet;
    bag.AddBuff(BuffRow({.id = 8, .maxLimit = 0, .holdRound = 1}));
    EXPECT_TRUE(quiet.lines.empty()) << "a one-turn row stops before the limit is checked";
}

TEST_F(BuffTest, TheSystemGivesEachPieceOneBagAndRefusesDeadOnes) {
    BaseMonster* first = Piece({}, 100);
    BaseMonster* second = Piece({}, 100);
    // The first piece gets its bag first, which the check on begin() below relies on.
    buffs->AddBuff(kShippedFreeze, first);
    buffs->AddBuff(kShippedBurn, second);
    buffs->AddBuff(kShippedBurn, second);
    ASSERT_EQ(buffs->monsterBuffDict.size(), 2u);
    EXPECT_EQ(buffs->monsterBuffDict.begin()->first, first->GetInstanceID()) << "bags in the order made";
    // The shipped burn allows three, so the second hit adds a buff of its own and does not refresh
    // the first.
    EXPECT_EQ(TurnsLeft(*buffs->FindBag(*second), kShippedBurn), (std::vector<int>{2, 2}));
    EXPECT_TRUE(first->isIce());
    EXPECT_TRUE(second->HasBuffStatus(Status::Burning));

    BaseMonster* dead = Piece({}, 100);
    // A piece at 0 hit points still exists as an object, yet it must get no bag; a null piece is
    // ignored in the same way.
    dead->SetHP(0);
    buffs->AddBuff(kShippedBurn, dead);
    buffs->AddBuff(kShippedBurn, nullptr);
    EXPECT_EQ(buffs->FindBag(*dead), nullptr);
    EXPECT_EQ(buffs->monsterBuffDict.size(), 2u);

    LogCapture logs;
    buffs->AddBuff(987654, first);
    EXPECT_TRUE(first->isIce()) << "an unknown row adds nothing and takes nothing away";
}

}  // namespace
}  // namespace zumzum::test
