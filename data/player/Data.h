#pragma once
// The single facade over the player's state and its rules. Every change stores the value through LocalData,
// posts its "ItemUpdata" + name + "Updata" broadcast and reports an analytics record with the caller's
// reason. Inside a store transaction the broadcasts, records and screen effects wait for its commit and
// are dropped when it is undone. The rules are split by area over several sources (Data*.cpp); this header
// lists them all.
#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/AdReason.h"
#include "data/player/AdType.h"
#include "data/player/ChangeType.h"
#include "data/player/EnergyRecovery.h"
#include "data/player/EquipSort.h"
#include "data/player/EquipSort2.h"
#include "data/player/HomeMoveType1.h"
#include "data/tables/EquitType.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/TimeState.h"
#include "services/analytics/EconomyReportSource.h"

namespace zumzum {

class AwardInfo;
class BoxInfo;
class EquipInfo;
class PlayerDataView;
class PlayerExpConfigInfo;
class ScrollInfo;
struct StageOutcome;
class TalentInfo;

class Data : public Singleton<Data>, public EconomyReportSource {
  public:
    static constexpr std::string_view kFullTypeName = "Data";

    AdType m_adType = AdType::Banner;
    AdReason m_reason = AdReason::BuyPower;
    ChangeType ChangeTypeItem = ChangeType::UnKnown;
    int HomeLevelIndex = 0;
    TimeState HomeMoveState;
    HomeMoveType1 homeMoveType = HomeMoveType1::All;
    ChangeType ChangeTypePower = ChangeType::UnKnown;
    ChangeType ChangeTypelv = ChangeType::UnKnown;
    ChangeType ChangeTypeTalent = ChangeType::UnKnown;
    ChangeType ChangeTypeTalentR = ChangeType::UnKnown;
    ChangeType ChangeTypeGold = ChangeType::UnKnown;
    ChangeType ChangeTypeStone = ChangeType::UnKnown;
    ChangeType ChangeTypeDiamond = ChangeType::UnKnown;

    // ---- Wallet, energy, level, scrolls, awards, level progress, boxes, unlocks, guides ----

    /// Unhooks the economy records and the clock's tick when this object is the one they reach.
    ~Data() override;
    /// Where reward effects and the tutorial check go (not owned; the view clears it before it goes away).
    /// Without a view the rules run without effects.
    void SetView(PlayerDataView* view) { m_view = view; }

    // Wallet. A setter reports the change with its reason, stores at once (never below 0) and broadcasts.
    /// The gold balance as stored.
    int Gold() const;
    void SetGold(int value);
    int Stone() const;
    void SetStone(int value);
    int Diamond() const;
    void SetDiamond(int value);
    /// The balances with "," between groups of three digits.
    std::string GoldDes() const;
    std::string StoneDes() const;
    std::string DiamondDes() const;

    // Energy and its recovery: the energy and its countdown always change together.
    /// Energy as stored; it may be above the maximum, which stops recovery.
    int Power() const override;
    /// Sets the energy (never below 0) with its countdown: a fall below the maximum starts one, a rise to the
    /// maximum stops it. Then the "Power" user property and the broadcast, also for an unchanged value.
    void SetPower(int value);
    /// The one-second tick: grants the points due on the server clock, then checks the home tutorial.
    void OnCountDown();
    /// Energy for diamonds: with at least `price` diamonds, both change in one store transaction (reason
    /// PowerByg on both) and the result is true; otherwise nothing changes.
    bool BuyPowerWithDiamond(int price, int power);
    /// The energy rules in force: the settings' maximum and period, checked when this object woke.
    const EnergyRecovery& PowerRules() const { return m_energy; }
    /// "energy/maximum".
    std::string PowerDes() const;
    /// The time to the next point ("mm:ss", from one hour "HH:mm:ss"); empty while not recovering.
    std::string PowerTimeDes() const;
    /// Energy at or above the maximum.
    bool isFullPower() const;
    /// 1 when full, else energy / maximum.
    float PoweProgressValue() const;

    // Level and experience; every level step reports one record.
    int lv() const override;
    /// Moves to level `value`; nothing at the top level, and nothing for a level the table has no row for.
    void Setlv(int value);
    /// The level table row of the current level; nullptr when the table has none.
    PlayerExpConfigInfo* GetLevelProp() const;
    /// The level table has no row for the next level.
    bool isFullLevel() const;
    /// Experience within the current level.
    int CurrExp() const;
    /// Sets the experience, levelling up at most once (developer panel).
    void SetCurrExp(int value);
    /// Adds experience, levelling up as often as it covers, with the levels and the rest in one store
    /// transaction; true when the level rose.
    bool AddLvValue(int value);
    /// The level as decimal text; at the top level the text shows the level below.
    std::string LvDes() const;
    /// "exp/need", "Max" at the top level.
    std::string ProgressDes() const;
    /// exp / need; 1 at the top level.
    float ProgressValue() const;

    // Progress and counters.
    /// The highest unlocked stage.
    int LevelIndex() const override;
    /// Stores the frontier; a raise first reports the stage cleared ("MaxLevel"). Then the home events.
    void SetLevelIndex(int value);
    /// The deepest layer reached in a stage, 0 when never played.
    int GetLevelLayer(int level) const;
    void SetLevelLayer(int level, int layer);
    /// The developer panel's box index; setting it posts "PanelEventUpdateBox".
    int BoxIndex() const;
    void SetBoxIndex(int value);
    /// Rewarded videos watched.
    int AdsNum() const;
    /// Stores the count, then sets the "AdsNum" user property to it.
    void SetAdsNum(int value);

    // Flags.
    /// The first in-battle skill pick ever is still ahead.
    bool isFristSelectSkill() const;
    void SetisFristSelectSkill(bool value);
    /// The player's first game day.
    bool isNewUsed() const override;
    /// The first start of the current game day has not been counted yet.
    bool DayFirstBegin() const;
    void SetDayFirstBegin(bool value);
    /// Days counted from the first server time ever received, the first being 1.
    int GameDay() const;

    /// The device's unique identifier from the platform; empty when it knows none.
    static const std::string& DeviceID();
    // Device texts that no platform value stands behind.
    static std::string_view VERSION();
    static std::string_view MODEL();

    // Scrolls: count N upgrades the equipment type N; counts stay within 0..9999. Each change sends one item
    // record with the reason ChangeTypeItem.
    int Scroll1() const;
    void SetScroll1(int value);
    int Scroll2() const;
    void SetScroll2(int value);
    int Scroll3() const;
    void SetScroll3(int value);
    int Scroll4() const;
    void SetScroll4(int value);
    int Scroll5() const;
    void SetScroll5(int value);
    int Scroll6() const;
    void SetScroll6(int value);
    /// The count of equipment type `type`; 0 for a number outside 1..6.
    int GetScroll(int type) const;
    int GetScroll(EquitType type) const { return GetScroll(static_cast<int>(type)); }
    /// Adds `count` (may be negative) to the count of type `id`; nothing for a number outside 1..6.
    void AddScroll(int id, int count);
    void AddScroll(EquitType type, int value) { AddScroll(static_cast<int>(type), value); }
    /// One scroll of each entry's kind, in one store transaction.
    void AddScrollList(const std::vector<ScrollInfo>& list);
    /// The stored Scroll rows of the kinds owned twice or more, by type.
    std::vector<ScrollInfo*> ScrollList() const;
    /// ScrollList is not empty.
    bool isScroll() const;

    // Awards.
    /// Grants a reward list in one store transaction, then starts the rolling counters (and with `isAnim`
    /// the flying icons). Callers set the reasons first. Experience lines are the caller's.
    void Award(const std::vector<AwardInfo>& list, bool isAnim);
    /// Claims a box that can be claimed and is not yet: the claimed flag and the box's reward (reason Box)
    /// in one store transaction, with flying icons. False, changing nothing, otherwise.
    bool ClaimBox(BoxInfo& box);
    /// What a finished stage (HomeLevelIndex) gives, in one store transaction: the experience (reason
    /// LevelWin), the layer record and, after a win, the next stage on the frontier stage, the award lines
    /// (the caller's reasons, no flying icons), the equipment (reason LevelWin) and the scrolls, and the
    /// win streak. True when the level rose. The stage's own level records are the caller's.
    bool GrantStageOutcome(const StageOutcome& outcome);

    // Level progress, boxes and unlocks.
    /// The first unclaimed box in row order, or the last box once all are claimed; nullptr without boxes.
    BoxInfo* GetHomeBox() const;
    /// Three consecutive boxes around the first unclaimed one.
    std::vector<BoxInfo*> GetBoxList() const;
    /// The equipment page is open.
    bool isUnlockSystemEquip() const;
    /// The talent page is open.
    bool isUnlockSystemLatent() const;

    // The economy records' view of the player.
    std::string_view ChangeTypeGoldName() const override;
    std::string_view ChangeTypeDiamondName() const override;
    std::string_view ChangeTypeStoneName() const override;
    std::string_view ChangeTypePowerName() const override;
    std::string_view ChangeTypelvName() const override;
    std::string_view ChangeTypeTalentName() const override;
    std::string_view ChangeTypeTalentRName() const override;
    std::string_view ChangeTypeItemName() const override;
    std::string_view ReasonName() const override;
    /// The talent tracks as stored (their rules are the talents').
    int Talent() const override;
    int TalentR() const override;
    int NetworkTimeNow() const override;

  protected:
    /// Registers the economy records' source and the clock's tick, and checks the rules' data.
    void Awake() override;

  private:
    /// The balance setters' one rule; see the .cpp for what varies.
    struct WalletValue;
    void SetWallet(const WalletValue& wallet, int value);
    /// A scroll count's setter: reports the requested change, stores it clamped.
    void SetScroll(int type, int value);
    /// The item record of a change of `count`: Item_Use for 0 or less, else Item_Get.
    void ItemChange(std::string_view id, int count);
    /// Stores a reward list (and the claimed flag of `claimed` when set) in one store transaction, then
    /// starts the screens' effects.
    void Grant(const std::vector<AwardInfo>& list, bool isAnim, BoxInfo* claimed);
    /// Posts on the string bus once the change is stored; a listener's exception is logged and never
    /// undoes a stored change.
    void Post(std::string_view name, const std::any& payload = {});
    /// Sends an economy record (a LogEventGold call) with the player values of this moment, once the
    /// change is stored.
    void Report(const std::function<void()>& record);
    /// Calls the screens once the change is stored; nothing without a view.
    void Show(std::function<void(PlayerDataView&)> effect);
    /// "value/of", as the energy and experience texts show them.
    static std::string Ratio(int value, int of);
    /// Sends one analytics user property once the change is stored.
    static void SetUserProperty(std::string_view name, int value);

    PlayerDataView* m_view = nullptr;
    EnergyRecovery m_energy{EnergyRecovery::kDefaultMax, EnergyRecovery::kDefaultPeriod};
    /// The store transaction that holds this object's in-memory state for a rollback; 0 for none.
    std::uint64_t m_keptFor = 0;

  public:
    // ---- Talents, derived stats, equipment items, bag, worn slots, combine bar and their rules ----

    // Talent tracks, each the highest talent id owned on it. A change stores the value, reports it with
    // ChangeTypeTalent (ChangeTypeTalentR), posts the health and attack broadcasts, and 0.9 s of game time
    // later, while the game-UI layer exists, refreshes the talent nodes and the bottom bar's dots.
    void SetTalent(int value);
    void SetTalentR(int value);
    /// Buys the next node of a track when the row can be bought now (isUpgradeTip, isUpgradeTipR): the
    /// price (gold with its rolling counter, or stones) and the track + 1 in one store transaction, all
    /// with the reason Talent. False, changing nothing, otherwise.
    bool BuyTalent(const TalentInfo& row, bool secondTrack);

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
    /// One item of each entry's row into the bag, all in one store transaction.
    void AddEquipList(const std::vector<std::shared_ptr<EquipInfo>>& list);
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
    /// The talent page's delayed refresh: its nodes and the bottom bar's dots.
    void PostTalentRefresh();
    /// The health and attack labels and the bottom bar's dots recompute after a slot changed.
    void PostStatsChanged();
    /// The sum of one value over the worn items.
    int SumOverWorn(int (EquipInfo::*value)());
    /// The values of the first worn item whose `by` is largest above 0; `none` when no item has it.
    std::vector<int> FirstLargestOverWorn(int (EquipInfo::*by)(),
                                          std::initializer_list<int (EquipInfo::*)()> values,
                                          std::vector<int> none);
    /// Before a change of the bag list or the worn copies: inside a store transaction, keeps them (once per
    /// transaction) to be put back when it is undone.
    void KeepMemory();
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
    /// Changes gold by `amount` through the setter, with the counter's roll; nothing for 0.
    void ChangeGold(int amount);
    /// Returns what the upgrades of a consumed item cost: gold with reason `reason`, scrolls of its type.
    void Refund(EquipInfo& info, ChangeType reason);
};

}  // namespace zumzum
