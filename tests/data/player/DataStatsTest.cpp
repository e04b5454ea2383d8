// The player's total health and attack, exact to the point, and the equipment totals of the worn items.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

class DataStatsTest : public EquipmentTest {
  protected:
    /// Wears a copy of row `id` in its slot whose skill values are set by `set`.
    template <class Set>
    void WearWithSkills(int slot, Set set) {
        // Slots count from 1 to 6 and arrays from 0, hence the `slot - 1` here and in Cache().
        // Neither checks the range.
        const int ids[] = {101000001, 201000001, 301000001, 401000001, 501000001, 601000001};
        // Starts from what is already worn, so calls for different slots add up instead of
        // replacing one another.
        std::vector<int> worn = StoredWorn();
        worn[static_cast<std::size_t>(slot - 1)] = ids[slot - 1];
        Seed(LocalData::EquipList(), worn);
        auto item = EquipInfo::NewItem(ids[slot - 1]);
        item->isResolveQualitySkill = true;
        set(*item);
        // Comes after Seed and replaces the slot's copy with the prepared item, so the totals read
        // the values written by `set` rather than those of the plain row.
        Cache(slot) = item;
    }
    // Returns a reference to the player's own pointer, so assigning to it swaps the cached item.
    std::shared_ptr<EquipInfo>& Cache(int slot) {
        std::shared_ptr<EquipInfo>* caches[] = {&data().EquipCache1, &data().EquipCache2,
                                                &data().EquipCache3, &data().EquipCache4,
                                                &data().EquipCache5, &data().EquipCache6};
        return *caches[slot - 1];
    }
};

// One item for each of the six slots, in slot order. The mythic list below holds the same kinds
// with ids 6000 higher.
const std::vector<int> kSixCommon = {101000001, 201000001, 301000001, 401000001, 501000001, 601000001};
const std::vector<int> kSixMythic = {101006001, 201006001, 301006001, 401006001, 501006001, 601006001};

struct TotalsCase {
    const char* name;
    int talent, talentR;
    // May be shorter than six, and a 0 stands for a slot with nothing in it.
    std::vector<int> worn;
    int baseHP, baseATK;
    int hp, atk;
};

class Totals : public DataStatsTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(Totals, AreComputedExactlyAndTruncated) {
    const TotalsCase& c = GetParam();
    // The bases go into the settings object that SetUp installed, and the store is filled before
    // the first data() call, so the player data wakes with the whole case in place.
    ConfigOther::Instance->m_HP = c.baseHP;
    ConfigOther::Instance->m_ATK = c.baseATK;
    LocalData::SetTalent(c.talent);
    LocalData::SetTalentR(c.talentR);
    Seed("{}", c.worn);
    EXPECT_EQ(data().TotalHP(), c.hp);
    EXPECT_EQ(data().TotalATK(), c.atk);
}

INSTANTIATE_TEST_SUITE_P(
    Players, Totals,
    ::testing::Values(
        TotalsCase{"Fresh", 0, 0, {}, 1000, 100, 1000, 100},
        // The equipment buff of 5 on 100 attack is exactly 105 (1.05f alone is just below 1.05).
        TotalsCase{"EquipmentBuffExactly", 0, 4, {}, 1000, 100, 1050, 105},
        TotalsCase{"FlatTalentAfterTheBuff", 2, 0, {401000001}, 1000, 100, 1100, 105},
        TotalsCase{"TwoPercentages", 4, 4, {0, 201000001, 0, 0, 0, 601000001}, 1000, 100, 1153, 116},
        TotalsCase{"FullTracksSixCommonItems", 30, 15, kSixCommon, 1000, 100, 1805, 187},
        TotalsCase{"FullTracksSixMythicItems", 30, 15, kSixMythic, 1000, 100, 4343, 526},
        TotalsCase{"OtherBaseValues", 15, 10, kSixCommon, 120, 130, 524, 187}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataStatsTest, WithoutSettingsTheBuiltInBasesCount) {
    // The settings count as ready but the object is gone, so the bases cannot come from it. The
    // totals equal those of the "Fresh" case, 1000 and 100.
    ConfigOther::isReady = true;
    ConfigOther::Instance = nullptr;
    LogCapture log;  // the energy rules say that the settings are missing
    EXPECT_EQ(data().TotalHP(), 1000);
    EXPECT_EQ(data().TotalATK(), 100);
}

TEST_F(DataStatsTest, EquipmentSumsOverTheWornItems) {
    // The flat totals add up over all six items, 170 health and 23 attack, and are kept apart from
    // the percentage totals, which are 1 each.
    Seed("{}", kSixCommon);
    Data& player = data();
    EXPECT_EQ(player.EquipHP(), 170);
    EXPECT_EQ(player.EquipHPP(), 1);
    EXPECT_EQ(player.EquipATK(), 23);
    EXPECT_EQ(player.EquipATKP(), 1);
    // The getters above have already read the common set, so the new worn list goes in through
    // Reseed instead of Seed.
    Reseed("{}", kSixMythic);  // quality 7: every skill of its type active
    // Taking off the weapon and the ring leaves four items. The weapon's pair must then fall back
    // to its empty value even though the mythic weapon was worn a moment ago.
    player.UnEquip(EquitType::Weapon);
    player.UnEquip(EquitType::Ring);
    // The worn cap, clothing and shoes of the top quality carry the skills 41-44, 51-54 and 61-64.
    EXPECT_EQ(player.EquipSkillHPP(), 5);
    EXPECT_EQ(player.EquipSkill11(), 5);
    EXPECT_EQ(player.EquipSkill16(), 5);
    EXPECT_EQ(player.EquipSkillCure(), 10);
    EXPECT_EQ(player.EquipSkill09(), 1);
    EXPECT_EQ(player.EquipSkill15(), 5);
    EXPECT_EQ(player.EquipSkill08(), 10);
    EXPECT_EQ(player.EquipSkill10(), 1);
    EXPECT_EQ(player.EquipSkill14(), 10);
    EXPECT_EQ(player.EquipSkill19(), 8);
    EXPECT_EQ(player.EquipSkill17(), (std::vector<int>{2, 30}));
    EXPECT_EQ(player.EquipSkill24(), (std::vector<int>{3, 5, 20}));
    EXPECT_EQ(player.EquipSkill07(), (std::vector<int>{999, 0})) << "the weapon is off";
    EXPECT_EQ(player.EquipSkillATKP(), 0);
}

TEST_F(DataStatsTest, WithoutTheSkillsTheTotalsAreTheirEmptyValues) {
    Data& player = data();
    EXPECT_EQ(player.EquipSkill07(), (std::vector<int>{999, 0}));
    EXPECT_EQ(player.EquipSkill17(), (std::vector<int>{0, 0}));
    // Not 0 like most of the others: this total takes the smallest value among the worn items, and
    // a 0 for "none" would look like the best one.
    EXPECT_EQ(player.EquipSkill19(), 999);
    EXPECT_EQ(player.EquipSkill24(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(player.EquipSkill22(), 0);
}

TEST_F(DataStatsTest, TheFirstWornItemWithTheLargestValueGivesThePairOrTriple) {
    // The middle value alone decides, and the other two come from the same item. With 5 and 8 the
    // second item wins and gives {2, 8, 22}. With 8 and 8 the first one keeps its place, {1, 8,
    // 11}. With 0 and 0 neither counts, so the result is all zeros, not {1, 0, 11}.
    struct Case {
        int firstY, secondY;
        std::vector<int> triple;
    } cases[] = {
        {5, 8, {2, 8, 22}},
        {8, 8, {1, 8, 11}},
        {8, 5, {1, 8, 11}},
        {0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        WearWithSkills(1, [&](EquipInfo& item) {
            item.Skill24XCache = 1, item.Skill24YCache = c.firstY, item.Skill24ZCache = 11;
            item.Skill19Cache = 7;
        });
        // Relies on the first call's cached item staying in slot 1, since both items must be worn
        // when the totals are read.
        WearWithSkills(2, [&](EquipInfo& item) {
            item.Skill24XCache = 2, item.Skill24YCache = c.secondY, item.Skill24ZCache = 22;
            item.Skill19Cache = 4;
        });
        EXPECT_EQ(data().EquipSkill24(), c.triple) << c.firstY << " then " << c.secondY;
        // The values are 7 and 4 in each case, so the smaller one wins although it belongs to the
        // second item.
        EXPECT_EQ(data().EquipSkill19(), 4) << "the smallest";
    }
}

}  // namespace
}  // namespace zumzum::test
