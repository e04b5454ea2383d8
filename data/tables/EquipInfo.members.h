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
