#pragma once
// The single facade over the player's state and its rules. Every change stores the value through LocalData,
// posts its "ItemUpdata" + name + "Updata" broadcast and reports an analytics record with the caller's
// reason. The rules are split by area over several sources (Data*.cpp); this header lists them all.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/AdReason.h"
#include "data/player/AdType.h"
#include "data/player/ChangeType.h"
#include "data/player/EnergyRecovery.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/TimeState.h"
#include "services/analytics/EconomyReportSource.h"

namespace zumzum {

class AwardInfo;
class BoxInfo;
class PlayerDataView;
class PlayerExpConfigInfo;
class ScrollInfo;

class Data : public Singleton<Data>, public EconomyReportSource {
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
    /// Adds `count` (may be negative) to the count of type `id`; nothing for a number outside 1..6.
    void AddScroll(int id, int count);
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
    /// Posts on the string bus; a listener's exception is logged and never undoes a stored change.
    void Post(std::string_view name, const std::any& payload = {});
    /// "value/of", as the energy and experience texts show them.
    static std::string Ratio(int value, int of);
    /// Sends one analytics user property.
    static void SetUserProperty(std::string_view name, int value);

    PlayerDataView* m_view = nullptr;
    EnergyRecovery m_energy{EnergyRecovery::kDefaultMax, EnergyRecovery::kDefaultPeriod};

  public:
    // ---- Talents, derived stats, equipment items, bag, worn slots, combine bar and their rules ----
};

}  // namespace zumzum
