// The values an equipment item derives: base and quality data, stat gains, upgrade costs, quality skills
// and their text, level texts, the combine relation and the level-1 rows by quality.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipInfo.gen.h"
#include "foundation/core/MyDebug.h"
#include "support/GeneratedTables.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// The tables are installed once for the suite, as the tests mostly work on items of their own.
// TearDown resets the log switch even if a test that turned it on stops at an ASSERT_.
class EquipInfoValues : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }
    void TearDown() override { MyDebug::isLog = false; }
};

// An item of base 101 (a weapon) at the given quality with the given list columns.
EquipInfo Item(int quality, std::vector<int> skills = {}, std::vector<int> notice = {}) {
    EquipInfo item;
    // Each quality step adds 1000 to the id: quality 1 gives 101000001 and quality 4 gives
    // 101003001. The item is a local object and not the stored row, so whatever it resolves stays
    // out of the shared table.
    item.m_Id = 101000001 + (quality - 1) * 1000;
    item.m_EquipId = 101;
    item.m_Quality = quality;
    item.m_Lv = 1;
    item.m_MaxLv = 10;
    item.m_QualitySkill = std::move(skills);
    item.m_QualitySkillNotice = std::move(notice);
    return item;
}

// Keys and values pair up by index. The four numbers are the expected HP, HPP, ATK and ATKP; lines
// covers every known key, while title and value describe the first key only.
struct GainCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<float> values;
    int hp, hpp, atk, atkp;
    const char* lines;
    const char* title;
    const char* value;
};

TEST_F(EquipInfoValues, GainsTruncateTowardZeroAndWriteALinePerKnownKey) {
    // Fractions are cut toward zero: 12.9 gives 12 and -2.7 gives -2, where rounding down would
    // give -3. An unknown first key leaves title and value empty, yet the keys after it still
    // count. With HP given twice, the number is the last value, 20, but the text keeps both lines
    // and the title value stays at the first, 10.
    const GainCase cases[] = {
        {"percent then flat",
         {"ATKP", "HP"},
         {12.9f, 100},
         100,
         0,
         0,
         12,
         "Attack + 12%\nHp + 100\n",
         "Attack",
         "12%"},
        {"negative", {"HP"}, {-2.7f}, -2, 0, 0, 0, "Hp + -2\n", "Hp", "-2"},
        {"health percent", {"HPP", "ATK"}, {5, 40.5f}, 0, 5, 40, 0, "Hp + 5%\nAttack + 40\n", "Hp", "5%"},
        {"unknown first key", {"MP", "ATK"}, {3, 7}, 0, 0, 7, 0, "Attack + 7\n", "", ""},
        {"repeated key", {"HP", "HP"}, {10, 20}, 20, 0, 0, 0, "Hp + 10\nHp + 20\n", "Hp", "10"},
        {"none", {}, {}, 0, 0, 0, 0, "", "", ""},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new item, because a gain that has been read once is kept and would
        // hide the columns of the next case.
        EquipInfo item = Item(1);
        item.m_GainKey = c.keys;
        item.m_GainValue = c.values;
        EXPECT_EQ(item.HP(), c.hp);
        EXPECT_EQ(item.HPP(), c.hpp);
        EXPECT_EQ(item.ATK(), c.atk);
        EXPECT_EQ(item.ATKP(), c.atkp);
        EXPECT_EQ(item.BasicAttributesDes(), c.lines);
        EXPECT_EQ(item.UpgradeTitle(), c.title);
        EXPECT_EQ(item.UpgradeValue(), c.value);
    }
}

TEST_F(EquipInfoValues, CostsReadGoldAndScrollKeysOnly) {
    // Keys may come in any order and an unknown one such as Gem is passed over without shifting
    // the pairs: Gold still gets 80 and Scroll 2. A repeated key takes the last value, 20 here,
    // and an absent one costs 0.
    struct Case {
        std::vector<std::string> keys;
        std::vector<float> values;
        int gold, scroll;
    } cases[] = {
        {{"Gold", "Scroll"}, {30.9f, 1}, 30, 1},
        {{"Scroll", "Gem", "Gold"}, {2, 9, 80}, 80, 2},
        {{"Gold", "Gold"}, {10, 20}, 20, 0},
        {{}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        EquipInfo item = Item(1);
        item.m_ConsumeKey = c.keys;
        item.m_ConsumeValue = c.values;
        EXPECT_EQ(item.Gold(), c.gold);
        EXPECT_EQ(item.Scroll(), c.scroll);
    }
}

// Reads a stored row instead of a hand-made item, so the expected numbers follow the table's cells
// and change with them.
TEST_F(EquipInfoValues, ShippedRowCostsAndGains) {
    EquipInfo& row = *EquipInfo::GetInfoById(101000004);
    EXPECT_EQ(row.Gold(), 190);
    EXPECT_EQ(row.Scroll(), 2);
    EXPECT_EQ(row.ATK(), 16);
    EXPECT_EQ(row.BasicAttributesDes(), "Attack + 16\n");
}

TEST_F(EquipInfoValues, ActiveSkillsThenLockedOnesMakeTheSkillText) {
    // Quality 4 marks an active skill that the notice list names " (active)"; locked lines end with
    // " (combine to unlock)".
    EquipInfo item = Item(4, {11}, {11, 12});
    // True because there is an active skill; the locked one in the notice list does not count, as
    // the lockedOnly item below shows.
    EXPECT_TRUE(item.isSpecialSkillDes());
    EXPECT_EQ(item.FullSpecialSkillDes(),
              "Attack +5% (active)\n"
              "<color=#ff0000><size=36> [luck]</size> </color>Damage to bosses +10% (combine to unlock)\n");
    // Skill 11 is active and gives its 5. Skill 12 would give 10 to bosses but appears in the
    // notice list only, so it adds a line of text and no value.
    EXPECT_EQ(item.SkillATKP(), 5);
    EXPECT_EQ(item.SkillToBossHarm(), 0) << "a locked skill stores nothing";

    EquipInfo notNamed = Item(4, {11}, {});
    EXPECT_EQ(notNamed.FullSpecialSkillDes(), "Attack +5%\n") << "only a noticed skill gets the suffix";

    EquipInfo lockedOnly = Item(1, {}, {11, 12});
    EXPECT_FALSE(lockedOnly.isSpecialSkillDes());
    EXPECT_EQ(lockedOnly.FullSpecialSkillDes(), "") << "without active skills the notice list is not read";

    // Id 999 has no row in either role. It is skipped without ending the loop, so skill 11 after
    // it is still written, and without a suffix because the notice list does not name 11.
    EquipInfo missing = Item(4, {999, 11}, {999});
    EXPECT_EQ(missing.FullSpecialSkillDes(), "Attack +5%\n") << "an id without a row adds nothing";
}

TEST_F(EquipInfoValues, SkillValuesByType) {
    // Each entry pairs a skill row's id with the getters it should fill. The results are vectors
    // because one skill can feed several getters: 21 fills two and 44 fills three, compared in the
    // order the lambda lists them.
    struct Case {
        int skill;
        // A plain function pointer is enough as the lambdas capture nothing; the item is passed by
        // non-const reference so that getters which store their result can be called.
        std::vector<int> (*read)(EquipInfo&);
        std::vector<int> values;
    } cases[] = {
        {11, [](EquipInfo& e) { return std::vector{e.SkillATKP()}; }, {5}},
        {41, [](EquipInfo& e) { return std::vector{e.SkillHPP()}; }, {5}},
        {31, [](EquipInfo& e) { return std::vector{e.SkillDodge()}; }, {5}},
        {12, [](EquipInfo& e) { return std::vector{e.SkillToBossHarm()}; }, {10}},
        {51, [](EquipInfo& e) { return std::vector{e.SkillCure()}; }, {10}},
        {13, [](EquipInfo& e) { return std::vector{e.SkillSpecialHarm()}; }, {10}},
        {21,
         [](EquipInfo& e) {
             return std::vector{e.Skill07A(), e.Skill07B()};
         },
         {5, 10}},
        {61, [](EquipInfo& e) { return std::vector{e.Skill08()}; }, {10}},
        {52, [](EquipInfo& e) { return std::vector{e.Skill09()}; }, {1}},
        {62, [](EquipInfo& e) { return std::vector{e.Skill10()}; }, {1}},
        {42, [](EquipInfo& e) { return std::vector{e.Skill11()}; }, {5}},
        {22, [](EquipInfo& e) { return std::vector{e.Skill12()}; }, {10}},
        {23, [](EquipInfo& e) { return std::vector{e.Skill13()}; }, {1}},
        {63, [](EquipInfo& e) { return std::vector{e.Skill14()}; }, {10}},
        {53, [](EquipInfo& e) { return std::vector{e.Skill15()}; }, {5}},
        {43, [](EquipInfo& e) { return std::vector{e.Skill16()}; }, {5}},
        {64,
         [](EquipInfo& e) {
             return std::vector{e.Skill17X(), e.Skill17Y()};
         },
         {2, 30}},
        {14, [](EquipInfo& e) { return std::vector{e.Skill18()}; }, {15}},
        {54, [](EquipInfo& e) { return std::vector{e.Skill19()}; }, {8}},
        {32, [](EquipInfo& e) { return std::vector{e.Skill20()}; }, {10}},
        {33, [](EquipInfo& e) { return std::vector{e.Skill21()}; }, {1}},
        {34, [](EquipInfo& e) { return std::vector{e.Skill22()}; }, {10}},
        {24, [](EquipInfo& e) { return std::vector{e.Skill23()}; }, {20}},
        {44,
         [](EquipInfo& e) {
             return std::vector{e.Skill24X(), e.Skill24Y(), e.Skill24Z()};
         },
         {3, 5, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        EquipInfo item = Item(6, {c.skill});
        EXPECT_EQ(c.read(item), c.values);
        EquipInfo without = Item(6, {c.skill == 11 ? 12 : 11});
        // Sized like the expected vector, so a skill with three getters is compared with three
        // defaults. Only skill row 54 has the default 999.
        const std::vector<int> none(c.values.size(), c.skill == 54 ? 999 : 0);
        EXPECT_EQ(c.read(without), none) << "999 stands for no skill 19, 0 for the others";
    }
}

TEST_F(EquipInfoValues, BaseAndQualityData) {
    EquipInfo item = Item(5);
    EXPECT_EQ(item.m_Name(), "Wooden Sword");
    EXPECT_EQ(item.m_Icon(), "equip_1_1");
    EXPECT_EQ(item.equitType(), EquitType::Weapon);
    EXPECT_EQ(item.m_Des(), "A weapon that raises your attack.");
    EXPECT_EQ(item.QuailtyTatle(), "Epic");
    EXPECT_EQ(item.SpriteBg(), "EquipUI_Quality3");
    EXPECT_EQ(item.TypeBgIcon(), "equ_kuang_4");
    EXPECT_EQ(item.QualityLv(), 1);
    EXPECT_TRUE(item.isShowQualityLv());
    EXPECT_EQ(item.LvBgIcon(), "EquipUI_Quality_Grade4");
    EXPECT_TRUE(item.ColorSide());
    EXPECT_FALSE(item.FlowLight());
    EXPECT_TRUE(item.isCanConbine());
    // The combine rule is read in three parts: what has to match, at which quality, and how many.
    // Here that is the same type, quality 5 and a count of 2.
    EXPECT_EQ(item.CombineType(), EquipCombineType::SameType);
    EXPECT_EQ(item.CombineQuality(), 5);
    EXPECT_EQ(item.CombineCount(), 2);

    // Callers have to ask isCanConbine() first: without a rule CombineType() still returns
    // SameType, and only the quality of 0 sets it apart.
    EquipInfo top = Item(7);
    EXPECT_FALSE(top.isCanConbine()) << "the top quality has no combine rule";
    EXPECT_EQ(top.CombineType(), EquipCombineType::SameType);
    EXPECT_EQ(top.CombineQuality(), 0);
    EXPECT_TRUE(top.FlowLight());
    EXPECT_FALSE(top.isShowQualityLv());
}

TEST_F(EquipInfoValues, MissingBaseAndQualityRowsGiveEmptyValues) {
    EquipInfo item = Item(1);
    // Neither id has a row, so base getters and quality getters both take their fallback: 0, an
    // empty text or false. A broken reference in a table therefore shows as blanks.
    item.m_EquipId = 999;
    item.m_Quality = 99;
    EXPECT_EQ(item.m_Type(), 0);
    EXPECT_EQ(item.m_Name(), "");
    EXPECT_EQ(item.SpriteType(), "");
    EXPECT_FALSE(item.isCanConbine());
    EXPECT_EQ(item.QuailtyTatle(), "");
    EXPECT_EQ(item.CombineBgIcon(), "");
}

TEST_F(EquipInfoValues, TypeSpritesAreIndexedByTheTypeNumber) {
    // The sprite number is the item's type and not the leading digit of its base id: base 201
    // shows equip_type_4 and base 401 shows equip_type_2.
    const struct {
        int base;
        const char* sprite;
        const char* background;
    } cases[] = {
        {101, "equip_type_1", "EquipUI_BG_Weapon"}, {201, "equip_type_4", "EquipUI_BG_Ornament"},
        {301, "equip_type_5", "EquipUI_BG_Cuff"},   {401, "equip_type_2", "EquipUI_BG_Cap"},
        {501, "equip_type_3", "EquipUI_BG_Cloth"},  {601, "equip_type_6", "EquipUI_BG_Shoes"},
    };
    for (const auto& c : cases) {
        EquipInfo item = Item(4);  // the same-type rule: the empty slot shows the type's placeholder
        item.m_EquipId = c.base;
        EXPECT_EQ(item.SpriteType(), c.sprite);
        EXPECT_EQ(item.CombineBgIcon(), c.background);
    }
    // Quality 1 combines with the same item, so the slot can show exactly what is wanted, where a
    // same-type rule can only show a placeholder.
    EquipInfo sameEquip = Item(1);
    EXPECT_EQ(sameEquip.CombineBgIcon(), "equip_1_1") << "the same-item rule shows the item's own icon";
}

TEST_F(EquipInfoValues, LevelTexts) {
    EquipInfo item = Item(1);
    // The level is changed before any text is read; the 10 in the expected text is the m_MaxLv
    // that Item() sets.
    item.m_Lv = 3;
    EXPECT_EQ(item.LvDes(), "3/10");
    EXPECT_EQ(item.LvDes1(), "Lv.3");
}

TEST_F(EquipInfoValues, CombineRelationFollowsThisItemsRule) {
    // Only the base id is changed, so m_Id stays the one Item() derived for base 101. Item b
    // therefore has the same m_Id as sameEquip and is still refused: the relation goes by base,
    // type and quality.
    const auto other = [](int base, int quality) {
        EquipInfo item = Item(quality);
        item.m_EquipId = base;
        return item;
    };
    EquipInfo sameEquip = Item(1);  // rule [SameEquip, quality 1]
    EquipInfo a = other(101, 1), b = other(102, 1), c = other(101, 2);
    EXPECT_TRUE(sameEquip.isCombineOther(a));
    EXPECT_TRUE(sameEquip.isCombineOther(sameEquip)) << "an item may be material for itself";
    EXPECT_FALSE(sameEquip.isCombineOther(b)) << "another base item";
    EXPECT_FALSE(sameEquip.isCombineOther(c)) << "the same base item at another quality";

    EquipInfo sameType = Item(4);  // rule [SameType, quality 4]
    // Base 103 shares the type of 101 and passes at quality 4. Base 201 fails on the type, and 103
    // at quality 3 fails on the quality alone.
    EquipInfo d = other(103, 4), e = other(201, 4), f = other(103, 3);
    EXPECT_TRUE(sameType.isCombineOther(d));
    EXPECT_FALSE(sameType.isCombineOther(e)) << "another type";
    EXPECT_FALSE(sameType.isCombineOther(f));

    // The other item matches in both base and quality, so the refusal can only come from the
    // missing rule.
    EquipInfo top = Item(7);  // no rule
    EquipInfo g = other(101, 7);
    EXPECT_FALSE(top.isCombineOther(g));
}

TEST_F(EquipInfoValues, AGroupIsResolvedOnceAndAloneAndClonesStartFresh) {
    EquipInfo item = Item(1);
    item.m_GainKey = {"HP"};
    item.m_GainValue = {10};
    EXPECT_EQ(item.HP(), 10);
    // Each group of derived values has its own resolved flag, so reading one costs no lookup for
    // the others.
    EXPECT_FALSE(item.isResolveQuality) << "reading a gain does not resolve the quality group";
    // Changing a column after the first read has no effect on the derived value, so columns have
    // to be filled before any getter is called.
    item.m_GainValue = {99};
    EXPECT_EQ(item.HP(), 10) << "a value read once stays";

    item.CombineIndex = 2;
    item.isEquip = true;
    // Clone copies the column, now 99, but neither the resolved flag nor the kept 10, so the clone
    // works out 99 for itself.
    EquipInfo clone = EquipInfo::Clone(item);
    EXPECT_EQ(clone.HP(), 99) << "a clone resolves its own groups";
    EXPECT_EQ(clone.CombineIndex, 0);
    EXPECT_FALSE(clone.isEquip);
    EXPECT_EQ(clone.Skill19Cache, 999);
}

TEST_F(EquipInfoValues, LevelOneRowsByQuality) {
    // The row is drawn at random, so one draw could hit a fitting row by luck; twenty make a wrong
    // filter much more likely to show. Quality 99 has no rows and gives null.
    for (int draw = 0; draw < 20; ++draw) {
        const EquipInfo* row = EquipInfo::RandomInfoByQuality(3);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_Lv, 1);
        EXPECT_EQ(row->m_Quality, 3);
        EXPECT_EQ(row, EquipInfo::GetInfoById(row->m_Id)) << "the stored row, not a copy";
    }
    EXPECT_EQ(EquipInfo::RandomInfoByQuality(99), nullptr);
}

TEST_F(EquipInfoValues, TheCustomLookupWritesItsOwnMissLine) {
    // The miss line is written through the logger, so the switch has to be on before the lookup;
    // TearDown turns it off again.
    MyDebug::isLog = true;
    LogCapture log;
    EXPECT_EQ(EquipInfo::GetInfoByIdCustom(5), nullptr);
    EXPECT_TRUE(log.Contains("无法找到id= 5 的配置表"));
    EXPECT_FALSE(log.Contains("无法找到 id =")) << "not the family's line";
    EXPECT_EQ(EquipInfo::NewItem(5), nullptr);

    const auto item = EquipInfo::NewItem(101000002);
    ASSERT_NE(item, nullptr);
    // NewItem returns an owned copy, so the caller may change it without touching the shared row.
    // Its level of 2 comes from that row.
    EXPECT_NE(item.get(), EquipInfo::GetInfoById(101000002));
    EXPECT_EQ(item->m_Lv, 2);
}

}  // namespace
}  // namespace zumzum::test
