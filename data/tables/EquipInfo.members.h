// Run-time fields of EquipInfo, inside the generated class: neither stored nor cloned, so every item (a row
// or a clone) starts with its own unresolved groups.
/// On the items of a stage's result list: how many times this id dropped in the stage.
int StageDropCount = 0;
// Base group (EquipBase row).
bool isResolveBase = false;
std::string m_NameCache;
std::string m_IconCache;
int m_TypeCache = 0;
std::string m_3DmodelCache;
std::string m_DesCache;
// Level-1 rows by quality id, built once.
static inline bool isResolveClassify = false;
static inline std::map<int, std::vector<EquipInfo*>> QualityLv1Classify;
// Unlock-skill group.
bool isResolvesUnlockSkill = false;
bool isUnlockSkillCache = false;
std::string UnlockSkillDesCache;
// Quality group (EquipQuality row).
bool isResolveQuality = false;
std::string BgIconCache;
int QualityLvCache = 0;
std::string LvBgIconCache;
bool ColorSideCache = false;
int CombineCountCache = 0;
bool isShowQualityLvCache = false;
bool FlowLightCache = false;
std::string QuailtyTatleCache;
std::string SpecialSkillDesCache;
std::string UnlockCache;
bool isCanConbineCache = false;
/// Nothing writes it.
int m_CompGroupCache = 0;
EquipCombineType CombineTypeCache = EquipCombineType::SameType;
int CombineQualityCache = 0;
std::string TypeBgIconCache;
// Skill group (EquipSkill rows of m_QualitySkill).
bool isResolveQualitySkill = false;
std::string FullSpecialSkillDesCache;
bool isSpecialSkillDesCache = false;
int SkillATKPCache = 0;
int SkillHPPCache = 0;
int SkillDodgeCache = 0;
int SkillToBossHarmCache = 0;
int SkillCureCache = 0;
int SkillSpecialHarmCache = 0;
int Skill07ACache = 0;
int Skill07BCache = 0;
int Skill08Cache = 0;
int Skill09Cache = 0;
int Skill10Cache = 0;
int Skill11Cache = 0;
int Skill12Cache = 0;
int Skill13Cache = 0;
int Skill14Cache = 0;
int Skill15Cache = 0;
int Skill16Cache = 0;
int Skill17XCache = 0;
int Skill17YCache = 0;
int Skill18Cache = 0;
/// 999 stands for no skill 19: the player's total is the smallest value over the worn items.
int Skill19Cache = 999;
int Skill20Cache = 0;
int Skill21Cache = 0;
int Skill22Cache = 0;
int Skill23Cache = 0;
int Skill24XCache = 0;
int Skill24YCache = 0;
int Skill24ZCache = 0;
// Gain group (m_GainKey, m_GainValue).
bool isResolveGainKey = false;
int HPCache = 0;
int HPPCache = 0;
int ATKCache = 0;
int ATKPCache = 0;
std::string BasicAttributesDesCache;
std::string UpgradeTitleCache;
std::string UpgradeValueCache;
// Consume group (m_ConsumeKey, m_ConsumeValue).
int GoldCache = 0;
int ScrollCache = 0;
bool isResolveConsumeKey = false;
/// 0: not in the combine bar; 1 to 3: its slot there.
int CombineIndex = 0;
/// Sprite ids by equipment type (entry 0 unused).
static constexpr std::array<std::string_view, 7> SpriteTypeArr = {
    "", "equip_type_1", "equip_type_4", "equip_type_5", "equip_type_2", "equip_type_3", "equip_type_6",
};
static constexpr std::array<std::string_view, 7> SpriteBgArr = {
    "",
    "EquipUI_BG_Weapon",
    "EquipUI_BG_Ornament",
    "EquipUI_BG_Cuff",
    "EquipUI_BG_Cap",
    "EquipUI_BG_Cloth",
    "EquipUI_BG_Shoes",
};
/// True on the copy that stands for a worn item.
bool isEquip = false;

// Derived members: the values from the other equipment tables (EquipInfo.cpp) and the rules that read the
// player's state (EquipInfoRules.cpp). A group's first read resolves the whole group once; later reads
// serve the stored values, even if a table changed.

/// The stored row with that id from the first sheet holding it; nullptr and the orange miss line if none.
static EquipInfo* GetInfoByIdCustom(int id);
/// A new item cloned from the row with that id; nullptr (after the miss line) when there is none.
static std::shared_ptr<EquipInfo> NewItem(int id);
/// A stored level-1 row of that quality drawn uniformly; nullptr when the quality has none.
static EquipInfo* RandomInfoByQuality(int Quality);
/// How many of a quality skill's numbers its type stores; 0 for a type outside 1..24.
static std::size_t SkillValueCount(int type);

// Base group (the EquipBase row m_EquipId); empty texts and type 0 without a row.
const std::string& m_Name() {
    return ResolveBase().m_NameCache;
}
const std::string& m_Icon() {
    return ResolveBase().m_IconCache;
}
int m_Type() {
    return ResolveBase().m_TypeCache;
}
EquitType equitType() {
    return static_cast<EquitType>(m_Type());
}
const std::string& m_3Dmodel() {
    return ResolveBase().m_3DmodelCache;
}
const std::string& m_Des() {
    return ResolveBase().m_DesCache;
}

// Quality group (the EquipQuality row m_Quality); empty, 0 and false without a row.
const std::string& SpriteBg() {
    return ResolveQuality().BgIconCache;
}
int QualityLv() {
    return ResolveQuality().QualityLvCache;
}
bool isShowQualityLv() {
    return ResolveQuality().isShowQualityLvCache;
}
const std::string& LvBgIcon() {
    return ResolveQuality().LvBgIconCache;
}
const std::string& TypeBgIcon() {
    return ResolveQuality().TypeBgIconCache;
}
bool ColorSide() {
    return ResolveQuality().ColorSideCache;
}
bool FlowLight() {
    return ResolveQuality().FlowLightCache;
}
const std::string& QuailtyTatle() {
    return ResolveQuality().QuailtyTatleCache;
}
/// Combine-bar slots a combine of this quality fills, this item included.
int CombineCount() {
    return ResolveQuality().CombineCountCache;
}
/// The quality's combine rule has exactly [rule, material quality].
bool isCanConbine() {
    return ResolveQuality().isCanConbineCache;
}
EquipCombineType CombineType() {
    return ResolveQuality().CombineTypeCache;
}
int CombineQuality() {
    return ResolveQuality().CombineQualityCache;
}
/// Appended to an active skill line that the notice list also names.
const std::string& SpecialSkillDes() {
    return ResolveQuality().SpecialSkillDesCache;
}
/// Appended to a locked skill line.
const std::string& Unlock() {
    return ResolveQuality().UnlockCache;
}

// Gain group (m_GainKey with m_GainValue): values truncated toward zero.
int HP() {
    return ResolveGainKey().HPCache;
}
int HPP() {
    return ResolveGainKey().HPPCache;
}
int ATK() {
    return ResolveGainKey().ATKCache;
}
int ATKP() {
    return ResolveGainKey().ATKPCache;
}
/// One attribute line per known gain key, in key order.
const std::string& BasicAttributesDes() {
    return ResolveGainKey().BasicAttributesDesCache;
}
/// Title and value of the first gain key, as the combine screen shows them.
const std::string& UpgradeTitle() {
    return ResolveGainKey().UpgradeTitleCache;
}
const std::string& UpgradeValue() {
    return ResolveGainKey().UpgradeValueCache;
}

// Consume group: what one upgrade from this row costs.
int Gold() {
    return ResolveConsumeKey().GoldCache;
}
/// Scrolls of the item's own type.
int Scroll() {
    return ResolveConsumeKey().ScrollCache;
}

// Skill group (the EquipSkill rows of m_QualitySkill, and the notice list's locked skills).
bool isSpecialSkillDes() {
    return ResolveQualitySkill().isSpecialSkillDesCache;
}
const std::string& FullSpecialSkillDes() {
    return ResolveQualitySkill().FullSpecialSkillDesCache;
}
int SkillATKP() {
    return ResolveQualitySkill().SkillATKPCache;
}
int SkillHPP() {
    return ResolveQualitySkill().SkillHPPCache;
}
int SkillDodge() {
    return ResolveQualitySkill().SkillDodgeCache;
}
int SkillToBossHarm() {
    return ResolveQualitySkill().SkillToBossHarmCache;
}
int SkillCure() {
    return ResolveQualitySkill().SkillCureCache;
}
int SkillSpecialHarm() {
    return ResolveQualitySkill().SkillSpecialHarmCache;
}
int Skill07A() {
    return ResolveQualitySkill().Skill07ACache;
}
int Skill07B() {
    return ResolveQualitySkill().Skill07BCache;
}
int Skill08() {
    return ResolveQualitySkill().Skill08Cache;
}
int Skill09() {
    return ResolveQualitySkill().Skill09Cache;
}
int Skill10() {
    return ResolveQualitySkill().Skill10Cache;
}
int Skill11() {
    return ResolveQualitySkill().Skill11Cache;
}
int Skill12() {
    return ResolveQualitySkill().Skill12Cache;
}
int Skill13() {
    return ResolveQualitySkill().Skill13Cache;
}
int Skill14() {
    return ResolveQualitySkill().Skill14Cache;
}
int Skill15() {
    return ResolveQualitySkill().Skill15Cache;
}
int Skill16() {
    return ResolveQualitySkill().Skill16Cache;
}
int Skill17X() {
    return ResolveQualitySkill().Skill17XCache;
}
int Skill17Y() {
    return ResolveQualitySkill().Skill17YCache;
}
int Skill18() {
    return ResolveQualitySkill().Skill18Cache;
}
/// 999 when the item has no skill of type 19.
int Skill19() {
    return ResolveQualitySkill().Skill19Cache;
}
int Skill20() {
    return ResolveQualitySkill().Skill20Cache;
}
int Skill21() {
    return ResolveQualitySkill().Skill21Cache;
}
int Skill22() {
    return ResolveQualitySkill().Skill22Cache;
}
int Skill23() {
    return ResolveQualitySkill().Skill23Cache;
}
int Skill24X() {
    return ResolveQualitySkill().Skill24XCache;
}
int Skill24Y() {
    return ResolveQualitySkill().Skill24YCache;
}
int Skill24Z() {
    return ResolveQualitySkill().Skill24ZCache;
}

// Computed on each read.
/// "level/maximum level".
std::string LvDes() const;
/// "Lv.level".
std::string LvDes1() const;
/// The type badge sprite; empty for a type outside 1..6.
std::string_view SpriteType();
/// What the combine screen draws in an empty material slot: this item's icon when the material must be the
/// same base item, else the type's placeholder.
std::string CombineBgIcon();
/// Whether `equip` may serve as this item's combine material, by this item's rule alone.
bool isCombineOther(EquipInfo& equip);

// Rules that read the player's state, computed on each read unless noted.
/// Wear hint: the slot of the item's type is empty, or its worn item is of a lower quality.
bool isEquipTips();
/// The item sits in the combine bar.
bool isCombineUsed() const {
    return CombineIndex != 0;
}
/// The item may go into (or stay in) the combine bar now.
bool isCombineSelect();
/// Combine hint: the item could start or complete a combine now.
bool isCombineTips();
/// A new item of the row that combining this one produces; nullptr when there is none.
std::shared_ptr<EquipInfo> m_CombineInfo();
/// Combining unlocks a skill this item lacks (resolved once per item).
bool isUnlockSkill() {
    return ResolveUnlockSkill().isUnlockSkillCache;
}
/// The text of that skill (resolved once per item).
const std::string& UnlockSkillDes() {
    return ResolveUnlockSkill().UnlockSkillDesCache;
}
/// The player's scrolls of the item's type; 0 for a type outside 1..6.
int OwerScroll();
/// The stored Scroll row of the item's type; nullptr for a type outside 1..6.
ScrollInfo* scrollInfo();
bool isEnoughScroll() {
    return OwerScroll() >= Scroll();
}
/// Red while scrolls are short, else green.
engine::Color EnoughScrollColor();
/// "owned/needed" scrolls.
std::string UpgradeScrollDes();
/// The player has the gold and the scrolls of one upgrade.
bool isCanUpgrade();
/// A next level exists.
bool isCanNext() const {
    return m_NextId > 0;
}
bool isCanUpgradeTips() {
    return isCanNext() && isCanUpgrade();
}
/// A new item of the next-level row; nullptr when there is none.
std::shared_ptr<EquipInfo> m_NextInfo() const {
    return NewItem(m_NextId);
}
bool isBreakDown() const {
    return m_Lv > 1;
}
/// A new item of the level-1 row of the same base item and quality; nullptr when there is none.
std::shared_ptr<EquipInfo> m_BreakInfo() const {
    return NewItem(m_Id - m_Lv + 1);
}
/// Gold that the upgrades from level 1 to this level cost, returned by a break-down.
int BreakGold() const;
/// Scrolls that the upgrades from level 1 to this level cost, returned by a break-down.
int BreakScroll() const;

private:
EquipInfo& ResolveBase();
EquipInfo& ResolveQuality();
EquipInfo& ResolveGainKey();
EquipInfo& ResolveConsumeKey();
EquipInfo& ResolveQualitySkill();
EquipInfo& ResolveUnlockSkill();
/// Builds QualityLv1Classify once.
static void ResolveQuality1();
/// The sum of one cost over the rows from level 1 up to the row below this one.
int SpentOnUpgrades(int (EquipInfo::*cost)()) const;

public:
