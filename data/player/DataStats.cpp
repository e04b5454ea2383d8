// The player's total health and attack and the equipment totals, from the tracks, settings and worn items.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "EquipInfo.gen.h"
#include "data/player/Data.h"
#include "data/settings/ConfigOther.h"

namespace zumzum {
namespace {

// The settings' base values when the settings object cannot be loaded.
constexpr int kDefaultHP = 1000;
constexpr int kDefaultATK = 100;

// Base plus equipment raised by the equipment buff, plus the flat talent value, times one plus the
// equipment and talent percentages, truncated toward zero at the end. Formed in whole hundredths so that
// a percentage never costs a point to rounding.
int Total(int base, int equip, int equipBuff, int talent, int equipPercent, int talentPercent) {
    // With base 1000, equipment 200, buff 10 and talent 50 this is 110 * 1200 + 5000 = 137000,
    // which is 1370 in hundredths. Percentages of 5 and 10 are added together, not applied in
    // turn: 137000 * 115 / 10000 = 1575.5, cut to 1575.
    const int64_t raised = (100 + int64_t{equipBuff}) * (int64_t{base} + equip) + 100 * int64_t{talent};
    const int64_t total = raised * (100 + int64_t{equipPercent} + talentPercent) / 10000;
    // The sum is formed in 64 bits, so a result too large for int stops at the limit instead of
    // wrapping.
    return static_cast<int>(
        std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int Data::TotalHP() {
    const ConfigOther* settings = ConfigOther::i();
    return Total(settings ? settings->m_HP : kDefaultHP, EquipHP(), TalentEquipBuff(), TalentHP(), EquipHPP(),
                 TalentHPP());
}

int Data::TotalATK() {
    const ConfigOther* settings = ConfigOther::i();
    return Total(settings ? settings->m_ATK : kDefaultATK, EquipATK(), TalentEquipBuff(), TalentATK(),
                 EquipATKP(), TalentATKP());
}

// Calls the given EquipInfo method on each worn item and adds the results; 0 with nothing worn.
// Nothing is kept between calls, so the totals follow a change of equipment without being told.
int Data::SumOverWorn(int (EquipInfo::*value)()) {
    int sum = 0;
    for (const auto& item : BodyEquip())
        sum += ((*item).*value)();
    return sum;
}

// Picks the one worn item with the largest `by` and returns all its `values`, so numbers from
// different items are never mixed. `none` is the answer when no item has a `by` above 0.
std::vector<int> Data::FirstLargestOverWorn(int (EquipInfo::*by)(),
                                            std::initializer_list<int (EquipInfo::*)()> values,
                                            std::vector<int> none) {
    int largest = 0;
    for (const auto& item : BodyEquip()) {
        const int compared = ((*item).*by)();
        // Only a strictly larger value takes over, so on a tie the lower slot stays: with 10, 30
        // and 30 the second item is chosen.
        if (compared <= largest) continue;
        largest = compared;
        // The fallback list doubles as the result; clearing it drops the fallback or the values of
        // the item just beaten.
        none.clear();
        for (auto value : values)
            none.push_back(((*item).*value)());
    }
    return none;
}

int Data::EquipHP() {
    return SumOverWorn(&EquipInfo::HP);
}
int Data::EquipHPP() {
    return SumOverWorn(&EquipInfo::HPP);
}
int Data::EquipATK() {
    return SumOverWorn(&EquipInfo::ATK);
}
int Data::EquipATKP() {
    return SumOverWorn(&EquipInfo::ATKP);
}

int Data::EquipSkillATKP() {
    return SumOverWorn(&EquipInfo::SkillATKP);
}
int Data::EquipSkillHPP() {
    return SumOverWorn(&EquipInfo::SkillHPP);
}
int Data::EquipSkillDodge() {
    return SumOverWorn(&EquipInfo::SkillDodge);
}
int Data::EquipSkillToBossHarm() {
    return SumOverWorn(&EquipInfo::SkillToBossHarm);
}
int Data::EquipSkillCure() {
    return SumOverWorn(&EquipInfo::SkillCure);
}
int Data::EquipSkillSpecialHarm() {
    return SumOverWorn(&EquipInfo::SkillSpecialHarm);
}
std::vector<int> Data::EquipSkill07() {
    // Compared by the second value returned, not the first. Without a match the pair is 999 and 0.
    return FirstLargestOverWorn(&EquipInfo::Skill07B, {&EquipInfo::Skill07A, &EquipInfo::Skill07B}, {999, 0});
}
int Data::EquipSkill08() {
    return SumOverWorn(&EquipInfo::Skill08);
}
int Data::EquipSkill09() {
    return SumOverWorn(&EquipInfo::Skill09);
}
int Data::EquipSkill10() {
    return SumOverWorn(&EquipInfo::Skill10);
}
int Data::EquipSkill11() {
    return SumOverWorn(&EquipInfo::Skill11);
}
int Data::EquipSkill12() {
    return SumOverWorn(&EquipInfo::Skill12);
}
int Data::EquipSkill13() {
    return SumOverWorn(&EquipInfo::Skill13);
}
int Data::EquipSkill14() {
    return SumOverWorn(&EquipInfo::Skill14);
}
int Data::EquipSkill15() {
    return SumOverWorn(&EquipInfo::Skill15);
}
int Data::EquipSkill16() {
    return SumOverWorn(&EquipInfo::Skill16);
}
std::vector<int> Data::EquipSkill17() {
    // Here the first value of the pair decides, and the second comes along from the same item.
    return FirstLargestOverWorn(&EquipInfo::Skill17X, {&EquipInfo::Skill17X, &EquipInfo::Skill17Y}, {0, 0});
}
int Data::EquipSkill18() {
    return SumOverWorn(&EquipInfo::Skill18);
}
// The smallest value counts instead of the sum, so a single worn item with a low value decides the
// result. 999 comes back when nothing is worn or no item is below it.
int Data::EquipSkill19() {
    int smallest = 999;
    for (const auto& item : BodyEquip())
        smallest = std::min(smallest, item->Skill19());
    return smallest;
}
int Data::EquipSkill20() {
    return SumOverWorn(&EquipInfo::Skill20);
}
int Data::EquipSkill21() {
    return SumOverWorn(&EquipInfo::Skill21);
}
int Data::EquipSkill22() {
    return SumOverWorn(&EquipInfo::Skill22);
}
int Data::EquipSkill23() {
    return SumOverWorn(&EquipInfo::Skill23);
}
std::vector<int> Data::EquipSkill24() {
    // The middle value of the three decides which item is used.
    return FirstLargestOverWorn(
        &EquipInfo::Skill24Y, {&EquipInfo::Skill24X, &EquipInfo::Skill24Y, &EquipInfo::Skill24Z}, {0, 0, 0});
}

}  // namespace zumzum
