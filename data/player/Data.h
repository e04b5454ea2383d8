#pragma once
// The single facade over the player's state and its rules. Every change stores the value through LocalData,
// posts its "ItemUpdata" + name + "Updata" broadcast and reports an analytics record with the caller's
// reason. The rules are split by area over several sources (Data*.cpp); this header lists them all.
#include <memory>
#include <string_view>
#include <vector>

#include "data/player/AdReason.h"
#include "data/player/AdType.h"
#include "data/player/ChangeType.h"
#include "data/player/EquipSort.h"
#include "data/player/EquipSort2.h"
#include "data/tables/EquitType.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/TimeState.h"

namespace zumzum {

class EquipInfo;

class Data : public Singleton<Data> {
  public:
    static constexpr std::string_view kFullTypeName = "Data";

    AdType m_adType = AdType::Banner;
    AdReason m_reason = AdReason::BuyPower;
    ChangeType ChangeTypeItem = ChangeType::UnKnown;
    int HomeLevelIndex = 0;
    TimeState HomeMoveState;
    ChangeType ChangeTypePower = ChangeType::UnKnown;
    ChangeType ChangeTypelv = ChangeType::UnKnown;
    ChangeType ChangeTypeTalent = ChangeType::UnKnown;
    ChangeType ChangeTypeTalentR = ChangeType::UnKnown;
    ChangeType ChangeTypeGold = ChangeType::UnKnown;
    ChangeType ChangeTypeStone = ChangeType::UnKnown;
    ChangeType ChangeTypeDiamond = ChangeType::UnKnown;

    // ---- Wallet, energy, level, scrolls, awards, level progress, boxes, unlocks, guides ----

    // ---- Talents, derived stats, equipment items, bag, worn slots, combine bar and their rules ----

    // Talent tracks, each the highest talent id owned on it. A change stores the value, reports it with
    // ChangeTypeTalent (ChangeTypeTalentR), posts the health and attack broadcasts, and 0.9 s of game time
    // later, while the game-UI layer exists, refreshes the talent nodes and the bottom bar's dots.
    void SetTalent(int value);
    void SetTalentR(int value);

    // The player's stats, computed on every read from the stored tracks, the settings and the worn items.
    /// Health maximum: base plus worn health, raised by the equipment buff, plus talent health, times the
    /// worn and talent percentages; 32-bit float, truncated at the end.
    int TotalHP();
    /// Attack by the same rule as TotalHP.
    int TotalATK();
    /// Sums over the worn items.
    int EquipHP();
    int EquipHPP();
    int EquipATK();
    int EquipATKP();
    // First-track talents: owned nodes of the kinds times each kind's amount.
    int TalentATK() const;
    int TalentHP() const;
    int TalentSkillRestoreHp() const;
    int TalentHealthUpFactor() const;
    int TalentRemotePawnMissFactor() const;
    int TalentClosePawnDamageFactor() const;
    int TalentforBossAtkFactor() const;
    int TalentATKP() const;
    int TalentHPP() const;
    // Second-track talents: amounts (percent) or whether one node of the kind is owned.
    bool TalentStartSkill() const;
    bool TalentStartSpin() const;
    int TalentTenDamageFactor() const;
    int TalentEquipBuff() const;
    int TalentToBossAtkFactor() const;
    bool TalentUnyielding() const;
    int TalentmissProb() const;
    int TalentHundredDamageFactor() const;
    int TalentDangerPerception() const;
    int TalentNormalBallAddBallFacto() const;
    int TalentNormalBallRandomSuperBallFactor() const;
    // Equipment-skill totals over the worn items in slot order.
    int EquipSkillATKP();
    int EquipSkillHPP();
    int EquipSkillDodge();
    int EquipSkillToBossHarm();
    int EquipSkillCure();
    int EquipSkillSpecialHarm();
    /// [A, B] of the first worn item with the largest B above 0; [999, 0] when none.
    std::vector<int> EquipSkill07();
    int EquipSkill08();
    int EquipSkill09();
    int EquipSkill10();
    int EquipSkill11();
    int EquipSkill12();
    int EquipSkill13();
    int EquipSkill14();
    int EquipSkill15();
    int EquipSkill16();
    /// [X, Y] of the first worn item with the largest X above 0; [0, 0] when none.
    std::vector<int> EquipSkill17();
    int EquipSkill18();
    /// The smallest Skill19 of the worn items; 999 when none is smaller.
    int EquipSkill19();
    int EquipSkill20();
    int EquipSkill21();
    int EquipSkill22();
    int EquipSkill23();
    /// [X, Y, Z] of the first worn item with the largest Y above 0; [0, 0, 0] when none.
    std::vector<int> EquipSkill24();

    // The combine bar, written by the combine screen: slot 1 the item being combined, slots 2 and 3 its
    // materials (items of the bag list or worn copies), and the number of slots the combine fills.
    int CombineCount = 0;
    std::shared_ptr<EquipInfo> Combine00;
    std::shared_ptr<EquipInfo> Combine01;
    std::shared_ptr<EquipInfo> Combine02;
    /// The worn items' copies, made on first read.
    std::shared_ptr<EquipInfo> EquipCache1;
    std::shared_ptr<EquipInfo> EquipCache2;
    std::shared_ptr<EquipInfo> EquipCache3;
    std::shared_ptr<EquipInfo> EquipCache4;
    std::shared_ptr<EquipInfo> EquipCache5;
    std::shared_ptr<EquipInfo> EquipCache6;
    /// The bag as items, one per owned item, built once from the stored bag.
    std::vector<std::shared_ptr<EquipInfo>> EquipListCache;
    bool isEquipListCache = false;

    /// The bag (items not worn): the same list every time, following every add and remove.
    std::vector<std::shared_ptr<EquipInfo>>& EquipList();
    /// The worn item of slot N, marked isEquip; null when empty or when its id has no row.
    std::shared_ptr<EquipInfo> Equip1();
    std::shared_ptr<EquipInfo> Equip2();
    std::shared_ptr<EquipInfo> Equip3();
    std::shared_ptr<EquipInfo> Equip4();
    std::shared_ptr<EquipInfo> Equip5();
    std::shared_ptr<EquipInfo> Equip6();
    /// Slot N holds an item (a worn id without a row reads as nothing worn).
    bool isEquip1();
    bool isEquip2();
    bool isEquip3();
    bool isEquip4();
    bool isEquip5();
    bool isEquip6();
    /// The worn item of a slot type; null for a type outside 1..6.
    std::shared_ptr<EquipInfo> GetBodyEquip(EquitType type);
    /// Whether a slot type holds an item; false outside 1..6.
    bool isEquipCell(EquitType type);
    /// A new list of the worn items in slot order, empty slots skipped.
    std::vector<std::shared_ptr<EquipInfo>> BodyEquip();
    /// A new list of the bag followed by the worn items.
    std::vector<std::shared_ptr<EquipInfo>> EquipListTatal();
    /// One item of row `Equip` into the bag, reported with ChangeTypeItem; nothing for an id without a row.
    void AddEquip(int Equip);
    /// One item of row `Equip` out of the bag, reported with ChangeTypeItem; nothing when none is there.
    void RemoveEquip(int Equip);
    /// Wears an item of the bag (in one store transaction), returning the slot's previous item to the bag.
    /// Refuses, changing nothing, an id the bag does not hold and a type outside 1..6: false.
    bool Equip(const std::shared_ptr<EquipInfo>& info);
    /// Takes off the item of a slot (in one store transaction), returning it to the bag.
    void UnEquip(EquitType type);
    /// A new list of the bag sorted for the equipment page (stable); empty for an unknown key.
    std::vector<std::shared_ptr<EquipInfo>> EquipListSort(EquipSort sort);
    /// A new list of the bag and the worn items sorted for the combine screen (stable); while a first item
    /// is chosen, EquipListSortTatalCombine. Empty for an unknown key.
    std::vector<std::shared_ptr<EquipInfo>> EquipListSortTatal(EquipSort2 sort);
    /// The items Combine00 accepts as material in list order, then the others sorted; empty without
    /// Combine00.
    std::vector<std::shared_ptr<EquipInfo>> EquipListSortTatalCombine(EquipSort2 sort);
    /// Every slot the combine fills is set.
    bool isCombineBarMax() const;
    bool isShowCombine3() const { return CombineCount == 3; }
    bool isCombineBarNotEmpty() const { return Combine00 || Combine01 || Combine02; }
    /// Some bar slot holds a worn item.
    bool isCombineEquip() const;
    /// Empties the bar and sets its items' CombineIndex to 0; CombineCount stays.
    void ClearCombine();

    // The equipment screens' operations. Each runs in one store transaction: a failure or a kill leaves the
    // old state, and no item or value is lost or made twice. Callers set no reasons; the operation does.
    /// Pays one upgrade and replaces the item by its next level, worn again if it was worn. Returns the new
    /// item; null, changing nothing, when the item is not owned, has no next level or is not affordable.
    std::shared_ptr<EquipInfo> UpgradeEquip(const std::shared_ptr<EquipInfo>& info);
    /// Refunds the item's upgrades and replaces it by its level-1 item, taken off if it was worn. Returns
    /// the level-1 item; null, changing nothing, when the item is not owned or is at level 1.
    std::shared_ptr<EquipInfo> BreakDownEquip(const std::shared_ptr<EquipInfo>& info);
    /// Combines a full bar: Combine00 becomes its combine result (worn if a bar item was worn), the
    /// materials are refunded and removed. Returns the result; null, changing nothing, when the bar is not
    /// full, a material does not fit or an item is not owned. The bar is left for the screen to clear.
    std::shared_ptr<EquipInfo> CombineEquip();

    // The red dots of the bottom bar and the equipment page.
    /// The equipment page is open and some bag item is worth wearing.
    bool isEquipTips();
    /// The equipment page is open, no bag item is worth wearing and some worn item can be upgraded.
    bool isEquipUpgradeTip();
    /// The talent page is open and some talent can be bought on either track.
    bool isEquipUpgradeTip2();
    /// Some bag item could start or complete a combine.
    bool isCombineTips();

  private:
    /// The sum of the Talent2 amounts of the owned first-track nodes of the kinds.
    static int GetTatentBuffValue(std::initializer_list<int> kinds);
    /// The sum of the Talent3 amounts of the owned second-track nodes of the kinds.
    static int GetTatentBuff2Value(std::initializer_list<int> kinds);
    /// Whether a second-track node of the kind is owned.
    static bool GetTatentBuff2State(int kind);
    /// The talent setters' one rule.
    void SetTrack(int value, bool secondTrack);
    /// The sum of one value over the worn items.
    int SumOverWorn(int (EquipInfo::*value)());
    /// The values of the first worn item whose `by` is largest above 0; `none` when no item has it.
    std::vector<int> FirstLargestOverWorn(int (EquipInfo::*by)(),
                                          std::initializer_list<int (EquipInfo::*)()> values,
                                          std::vector<int> none);
    /// The worn item of slot 1..6 (the worn-slot rule); null for an empty slot or an id without a row.
    std::shared_ptr<EquipInfo> WornItem(int slot);
    /// The stored id of slot 1..6.
    static int WornId(int slot);
    std::shared_ptr<EquipInfo>& WornCache(int slot);
    /// Whether the item stands for what the player owns now: a worn copy of its slot's id, or an id the bag
    /// holds `count` times or more.
    bool isOwned(EquipInfo& info, int count = 1);
    /// The bag's count of an id, from the stored bag.
    static int BagCount(int id);
    /// The refunds of a consumed item, with the gold reason set to `reason`.
    void Refund(EquipInfo& info, ChangeType reason);
};

}  // namespace zumzum
