// The turn tick: buff damage, expiry, the status effects on the piece, and pieces that die inside the tick.
#include <gtest/gtest.h>

#include <vector>

#include "battle/buffs/BuffFixture.h"

namespace zumzum::test {
namespace {

using Status = BuffSpecialStatus;

// Counts hit points turn by turn to pin what a turn start does: each damage buff hits, each buff
// loses a turn, and a status ends with the last buff that carries it. The first tests tick a
// single bag directly; later ones go through BuffSystem, whose pass visits the bags in the order
// they were made and must survive pieces dying or new bags appearing on the way. The attack of 101
// makes the rounding visible, since 0.5 of it is 50.5 and 0.2 of it is 20.2.
TEST_F(BuffTest, ADamageBuffHitsAShareOfTheAttackEveryTurnItsLastIncluded) {
    BaseMonster* piece = Piece({}, 1000);
    BuffBag bag(*piece);
    bag.AddBuff(BuffRow({.type = "BuffDamage",
                         .holdRound = 2,
                         .params = {0.5f},
                         .damageType = static_cast<int>(Status::Burning)}));
    EXPECT_TRUE(piece->HasBuffStatus(Status::Burning)) << "a damage buff marks its status too";
    EXPECT_EQ(piece->HP(), 1000) << "adding does not hit";

    bag.OnPlayerRoundStart();
    EXPECT_EQ(piece->HP(), 950) << "floor(0.5 x 101)";
    EXPECT_TRUE(piece->HasBuffStatus(Status::Burning));
    bag.OnPlayerRoundStart();
    EXPECT_EQ(piece->HP(), 900) << "the last turn hits as well";
    EXPECT_FALSE(piece->HasBuffStatus(Status::Burning));
    EXPECT_TRUE(bag.HasBuffSpecialStatus(Status::Burning)) << "the counter keeps its entry at 0";
    // With the buff gone, a further turn start costs nothing and shows no damage text.
    bag.OnPlayerRoundStart();
    EXPECT_EQ(piece->HP(), 900);
    EXPECT_EQ(damageTexts, 2);

    // The added 1 doubles fire damage. Rounding first gives 50 x 2 = 100 and leaves 800; doubling
    // before rounding would give 101 and leave 799.
    SkillSystem::Instance()->ModifyGlobalAttribute(GlobalAttributeField::FireDamageMultiply, 1);
    // The last row made is still the burn from above; its list is empty by now, so this adds a new
    // buff.
    bag.AddBuff(buffRows.back());
    bag.OnPlayerRoundStart();
    EXPECT_EQ(piece->HP(), 800) << "the share is taken before the piece's multiplier of the element";
}

TEST_F(BuffTest, AStatusLastsWhileAnyOfItsBuffsLasts) {
    BaseMonster* piece = Piece({}, 1000);
    BuffBag bag(*piece);
    const BuffDataInfo& burn =
        BuffRow({.type = "BuffDamage", .maxLimit = 2, .holdRound = 2, .params = {0.1f}, .damageType = 2});
    bag.AddBuff(burn);
    bag.OnPlayerRoundStart();
    bag.AddBuff(burn);
    // The first burn has lost a turn before the second arrives, so the two end on different turn
    // starts.
    ASSERT_EQ(TurnsLeft(bag, burn.m_Id), (std::vector<int>{1, 2}));
    engine::GameObject* effect = Effect(bag, Status::Burning);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), piece->transform());
    EXPECT_EQ(effect->name(), "monsterBuff_2");

    bag.OnPlayerRoundStart();
    // The older burn has ended and taken one off the counter; the younger one keeps the status and
    // its effect alive.
    EXPECT_EQ(StatusCount(bag, Status::Burning), 1);
    EXPECT_EQ(TurnsLeft(bag, burn.m_Id), (std::vector<int>{1}));
    EXPECT_TRUE(piece->HasBuffStatus(Status::Burning));
    EXPECT_TRUE(effect->activeSelf());

    bag.OnPlayerRoundStart();
    // Only when the counter reaches 0 is the status withdrawn and the effect hidden.
    EXPECT_EQ(StatusCount(bag, Status::Burning), 0);
    EXPECT_FALSE(piece->HasBuffStatus(Status::Burning));
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(BuffTest, AFrozenPieceIsIceUntilItsBuffEndsAndKeepsItsEffectForTheNextFreeze) {
    BaseMonster* piece = Piece({}, 100);
    buffs->AddBuff(kShippedFreeze, piece);
    EXPECT_TRUE(piece->isIce());
    BuffBag& bag = *buffs->FindBag(*piece);
    engine::GameObject* effect = Effect(bag, Status::Frozen);
    ASSERT_NE(effect, nullptr) << "the shipped frozen effect";
    EXPECT_TRUE(effect->activeInHierarchy());
    // The effect is a child of the piece, so a local position of zero puts it at the piece's own
    // origin.
    EXPECT_EQ(effect->transform()->localPosition(), engine::Vector3::zero());

    buffs->OnPlayerRoundStart();
    EXPECT_FALSE(piece->isIce()) << "a one-turn freeze ends at the next turn start";
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(piece->HP(), 100) << "a status buff deals nothing";

    buffs->AddBuff(kShippedFreeze, piece);
    EXPECT_TRUE(piece->isIce());
    // The hidden object is shown again and no second one is made.
    EXPECT_EQ(Effect(bag, Status::Frozen), effect);
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(BuffTest, AStatusWithoutAnEffectTemplateIsStillWithdrawnWhenItEnds) {
    // A status number with no effect template to its name.
    constexpr auto kNameless = static_cast<Status>(9);
    BaseMonster* piece = Piece({}, 100);
    BuffBag bag(*piece);
    // The limit of 1 and the single turn come from the defaults of BuffSpec.
    bag.AddBuff(BuffRow({.damageType = 9}));
    EXPECT_TRUE(piece->HasBuffStatus(kNameless));
    // The missing effect must not stop the bag from taking the status off the piece at the next
    // turn start.
    EXPECT_EQ(Effect(bag, kNameless), nullptr);
    bag.OnPlayerRoundStart();
    EXPECT_FALSE(piece->HasBuffStatus(kNameless));
}

TEST_F(BuffTest, ATickThatKillsTwoPiecesEmptiesTheirBagsAndGoesOnWithTheRest) {
    // Two burns of 20 each on a piece of 20: the later one kills it, the earlier one never ticks.
    BaseMonster* first = Piece({}, 20, {0, 0});
    BaseMonster* second = Piece({}, 15, {1, 0});
    BaseMonster* survivor = Piece({}, 100, {2, 0});
    buffs->AddBuff(kShippedBurn, first);
    buffs->AddBuff(kShippedBurn, first);
    buffs->AddBuff(kShippedBurn, second);
    buffs->AddBuff(kShippedBurn, survivor);
    // The survivor carries both kinds, which shows that the pass still handles a whole bag after
    // two deaths.
    buffs->AddBuff(kShippedFreeze, survivor);

    // Each burn deals 20, so the pieces with 20 and 15 hit points both die in this one call.
    buffs->OnPlayerRoundStart();
    // The deaths come in the order in which the bags were made.
    EXPECT_EQ(wipedOut, (std::vector<engine::GameObject*>{first->gameObject(), second->gameObject()}));
    EXPECT_EQ(damageTexts, 3) << "one hit per dead piece, one on the survivor";
    for (BaseMonster* dead : {first, second}) {
        // The bag of a dead piece is emptied but stays registered, so it can still be found here.
        BuffBag& bag = *buffs->FindBag(*dead);
        EXPECT_TRUE(bag._buffs.empty());
        // Entries are gone, not left at 0, because death clears the bag where expiry only counts
        // down.
        EXPECT_TRUE(bag._specialStatusCounter.empty());
        EXPECT_FALSE(Effect(bag, Status::Burning)->activeSelf());
        EXPECT_FALSE(dead->HasBuffStatus(Status::Burning));
    }
    EXPECT_EQ(survivor->HP(), 80) << "floor(0.2 x 101)";
    EXPECT_FALSE(survivor->isIce());
    EXPECT_TRUE(survivor->HasBuffStatus(Status::Burning));
}

TEST_F(BuffTest, ABagMadeDuringThePassFirstTicksAtTheNextTurnStart) {
    BaseMonster* dying = Piece({}, 10, {0, 0});
    BaseMonster* late = Piece({}, 100, {1, 0});
    // Only the dying piece has a bag when the pass begins; the other gets its bag from inside the
    // pass.
    buffs->AddBuff(kShippedBurn, dying);
    // A death handler that burns another piece, as a death spawn might.
    GEM::instance()->AddEvent(GameEventEnum::ChessWipeOut,
                              engine::Callback<void(engine::GameObject*)>::FromLambda(
                                  [&](engine::GameObject*) { buffs->AddBuff(kShippedBurn, late); }));
    buffs->OnPlayerRoundStart();
    ASSERT_NE(buffs->FindBag(*late), nullptr);
    // The new burn is in place but has not hit yet.
    EXPECT_EQ(late->HP(), 100);
    buffs->OnPlayerRoundStart();
    // The next turn start deals the first 20, from 100 to 80.
    EXPECT_EQ(late->HP(), 80);
}

}  // namespace
}  // namespace zumzum::test
