// The values an equipment item derives from the EquipBase, EquipQuality and EquipSkill tables, its own
// gain and cost columns, and its level-1 rows by quality.
#include <algorithm>
#include <cmath>
#include <vector>

#include "EquipBaseInfo.gen.h"
#include "EquipInfo.gen.h"
#include "EquipQualityInfo.gen.h"
#include "EquipSkillInfo.gen.h"
#include "data/tables/EquipTexts.h"
#include "data/tables/PlaceholderText.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

using Value = int EquipInfo::*;

// The values a skill of each type (1..24) stores, from its m_Values in order.
const std::array<std::vector<Value>, 25>& SkillValuesByType() {
    // The position in the outer array is the skill type, so entry 0 is empty and the rows must
    // keep their order. Inside a row the order is that of m_Values: for type 17, m_Values[0] goes
    // to Skill17XCache and m_Values[1] to Skill17YCache.
    static const std::array<std::vector<Value>, 25> kByType = {{
        {},
        {&EquipInfo::SkillATKPCache},
        {&EquipInfo::SkillHPPCache},
        {&EquipInfo::SkillDodgeCache},
        {&EquipInfo::SkillToBossHarmCache},
        {&EquipInfo::SkillCureCache},
        {&EquipInfo::SkillSpecialHarmCache},
        {&EquipInfo::Skill07ACache, &EquipInfo::Skill07BCache},
        {&EquipInfo::Skill08Cache},
        {&EquipInfo::Skill09Cache},
        {&EquipInfo::Skill10Cache},
        {&EquipInfo::Skill11Cache},
        {&EquipInfo::Skill12Cache},
        {&EquipInfo::Skill13Cache},
        {&EquipInfo::Skill14Cache},
        {&EquipInfo::Skill15Cache},
        {&EquipInfo::Skill16Cache},
        {&EquipInfo::Skill17XCache, &EquipInfo::Skill17YCache},
        {&EquipInfo::Skill18Cache},
        {&EquipInfo::Skill19Cache},
        {&EquipInfo::Skill20Cache},
        {&EquipInfo::Skill21Cache},
        {&EquipInfo::Skill22Cache},
        {&EquipInfo::Skill23Cache},
        {&EquipInfo::Skill24XCache, &EquipInfo::Skill24YCache, &EquipInfo::Skill24ZCache},
    }};
    return kByType;
}

// A stat key with the value it sets, its attribute line and its upgrade title and value.
struct GainKey {
    std::string_view key;
    // A pointer to member names the field, not an item's copy of it, so one static table serves
    // every item.
    Value value;
    std::string_view line;
    std::string_view title;
    std::string_view valueText;
};

// The result points into a static array and stays valid; nullptr means the key is not a known
// stat.
const GainKey* FindGainKey(std::string_view key) {
    static const GainKey kKeys[] = {
        {EquipTexts::kHP, &EquipInfo::HPCache, EquipTexts::kHPLine, EquipTexts::kHpTitle,
         EquipTexts::kFlatValue},
        {EquipTexts::kHPP, &EquipInfo::HPPCache, EquipTexts::kHPPLine, EquipTexts::kHpTitle,
         EquipTexts::kPercentValue},
        {EquipTexts::kATK, &EquipInfo::ATKCache, EquipTexts::kATKLine, EquipTexts::kAttackTitle,
         EquipTexts::kFlatValue},
        {EquipTexts::kATKP, &EquipInfo::ATKPCache, EquipTexts::kATKPLine, EquipTexts::kAttackTitle,
         EquipTexts::kPercentValue},
    };
    for (const GainKey& gain : kKeys)
        if (gain.key == key) return &gain;
    return nullptr;
}

// A list value truncated toward zero; 0 where the list is shorter than its key list.
int TruncatedAt(const std::vector<float>& values, std::size_t i) {
    return i < values.size() ? static_cast<int>(std::trunc(values[i])) : 0;
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Searches the sheets itself instead of calling GetInfoById, so that a miss writes the orange
// kMissCustom line rather than the table's own.
EquipInfo* EquipInfo::GetInfoByIdCustom(int id) {
    GetDic(1);  // loads the table
    const auto& sheets = ListDic();
    // Index 0 is the empty placeholder, so the real sheets start at 1.
    for (std::size_t sheet = 1; sheet < sheets.size(); ++sheet)
        if (EquipInfo* row = sheets[sheet].Find(id)) return row;
    MyDebug::LogOrange(PlaceholderText::Format(EquipTexts::kMissCustom, {id}));
    return nullptr;
}

// Gives the caller an item of its own, so changes to it do not touch the shared table row. An
// unknown id gives a null pointer.
std::shared_ptr<EquipInfo> EquipInfo::NewItem(int id) {
    const EquipInfo* row = GetInfoByIdCustom(id);
    return row ? std::make_shared<EquipInfo>(Clone(*row)) : nullptr;
}

// Groups the level-1 rows of all sheets by quality for RandomInfoByQuality. The map is static and
// holds pointers to the shared rows, not copies. If the table fails to load, the map stays empty
// for good, as the table itself does not retry either.
void EquipInfo::ResolveQuality1() {
    if (isResolveClassify) return;
    isResolveClassify = true;
    // The comma operator makes GetDic load the table before ListDic is read; ListDic alone would
    // not trigger the load.
    const auto& sheets = (GetDic(1), ListDic());
    for (std::size_t sheet = 1; sheet < sheets.size(); ++sheet)
        for (const auto& [id, row] : sheets[sheet])
            if (row->m_Lv == 1) QualityLv1Classify[row->m_Quality].push_back(row);
}

// Returns the shared row itself; NewItem with its id gives a separate item.
EquipInfo* EquipInfo::RandomInfoByQuality(int Quality) {
    ResolveQuality1();
    const auto found = QualityLv1Classify.find(Quality);
    // A quality without level-1 rows ends here, so the random pick below gets a list with at least
    // one row.
    if (found == QualityLv1Classify.end() || found->second.empty()) return nullptr;
    return Commonfun::RandomItemByList(found->second);
}

// Doubles as the range check for indexing the type table: types 0 and 25 give 0, type 17 gives 2
// and type 24 gives 3.
std::size_t EquipInfo::SkillValueCount(int type) {
    const auto& byType = SkillValuesByType();
    return type >= 1 && static_cast<std::size_t>(type) < byType.size()
               ? byType[static_cast<std::size_t>(type)].size()
               : 0;
}

// The flag is raised before the lookup, so a missing base row is searched for only once per item;
// the caches then keep their defaults, empty texts and type 0.
EquipInfo& EquipInfo::ResolveBase() {
    if (isResolveBase) return *this;
    isResolveBase = true;
    if (const EquipBaseInfo* base = EquipBaseInfo::GetInfoById(m_EquipId)) {
        m_NameCache = base->m_Name;
        m_IconCache = base->m_Icon;
        m_TypeCache = base->m_Type;
        m_3DmodelCache = base->m_3Dmodel;
        m_DesCache = base->m_Des;
    }
    return *this;
}

EquipInfo& EquipInfo::ResolveQuality() {
    if (isResolveQuality) return *this;
    isResolveQuality = true;
    const EquipQualityInfo* quality = EquipQualityInfo::GetInfoById(m_Quality);
    // Without a quality row the item keeps the defaults: it cannot combine, its rule is SameType
    // and its combine quality is 0.
    if (quality == nullptr) return *this;
    BgIconCache = quality->m_BgIcon;
    QualityLvCache = quality->m_Lv;
    LvBgIconCache = quality->m_LvBgIcon;
    TypeBgIconCache = quality->m_TypeBgIcon;
    CombineCountCache = quality->m_CombineCount;
    isShowQualityLvCache = quality->m_Lv > 0;
    ColorSideCache = quality->m_ColorSide;
    FlowLightCache = quality->m_FlowLight;
    QuailtyTatleCache = quality->m_Title;
    SpecialSkillDesCache = quality->m_SpecialSkillDes;
    UnlockCache = quality->m_Unlock;
    // m_Combine holds the rule and then the material's quality: {1, 3} means SameEquip with
    // quality 3. A list of another length marks the item as not combinable.
    isCanConbineCache = quality->m_Combine.size() == 2;
    if (isCanConbineCache) {
        // The cast accepts numbers outside the enumeration; isCombineOther refuses those in its
        // default branch.
        CombineTypeCache = static_cast<EquipCombineType>(quality->m_Combine[0]);
        CombineQualityCache = quality->m_Combine[1];
    }
    return *this;
}

EquipInfo& EquipInfo::ResolveGainKey() {
    if (isResolveGainKey) return *this;
    isResolveGainKey = true;
    for (std::size_t i = 0; i < m_GainKey.size(); ++i) {
        const GainKey* gain = FindGainKey(m_GainKey[i]);
        if (gain == nullptr) continue;
        const int value = TruncatedAt(m_GainValue, i);
        this->*gain->value = value;
        // The text is appended to, so running the loop twice would double the lines; the flag
        // above prevents that.
        BasicAttributesDesCache += PlaceholderText::Format(gain->line, {value});
        // Only the first key feeds the upgrade texts; if that key is unknown, they stay empty.
        if (i == 0) {
            UpgradeTitleCache = gain->title;
            UpgradeValueCache = PlaceholderText::Format(gain->valueText, {value});
        }
    }
    return *this;
}

EquipInfo& EquipInfo::ResolveConsumeKey() {
    if (isResolveConsumeKey) return *this;
    isResolveConsumeKey = true;
    for (std::size_t i = 0; i < m_ConsumeKey.size(); ++i) {
        // Keys other than Gold and Scroll are ignored, and a key without a matching value costs 0.
        if (m_ConsumeKey[i] == EquipTexts::kGold) GoldCache = TruncatedAt(m_ConsumeValue, i);
        if (m_ConsumeKey[i] == EquipTexts::kScroll) ScrollCache = TruncatedAt(m_ConsumeValue, i);
    }
    return *this;
}

EquipInfo& EquipInfo::ResolveQualitySkill() {
    if (isResolveQualitySkill) return *this;
    isResolveQualitySkill = true;
    // An item without quality skills stops here, so its notice list is not read and the skill text
    // stays empty.
    if (m_QualitySkill.empty()) return *this;
    isSpecialSkillDesCache = true;
    // Must run before the loops, which append SpecialSkillDesCache and UnlockCache from the
    // quality group.
    ResolveQuality();
    const auto& byType = SkillValuesByType();
    for (int id : m_QualitySkill) {
        const EquipSkillInfo* skill = EquipSkillInfo::GetInfoById(id);
        if (skill == nullptr) continue;
        FullSpecialSkillDesCache += skill->m_des;
        // A skill that is in both lists gets the quality's special text on its own line.
        if (Holds(m_QualitySkillNotice, id)) FullSpecialSkillDesCache += SpecialSkillDesCache;
        FullSpecialSkillDesCache += EquipTexts::kLineBreak;
        // Keeps the index below in range. A type outside 1 to 24 still adds its description but
        // stores no values.
        if (SkillValueCount(skill->m_type) == 0) continue;
        const std::vector<Value>& values = byType[static_cast<std::size_t>(skill->m_type)];
        // A row with fewer numbers than its type reads leaves the rest of the type's values as they were.
        for (std::size_t i = 0; i < values.size() && i < skill->m_Values.size(); ++i)
            this->*values[i] = skill->m_Values[i];
    }
    // The second pass lists the skills the item does not have yet, with the locked tag and the
    // unlock text. It stores no values, so a locked skill shows in the text without changing the
    // stats.
    for (int id : m_QualitySkillNotice) {
        if (Holds(m_QualitySkill, id)) continue;
        const EquipSkillInfo* skill = EquipSkillInfo::GetInfoById(id);
        if (skill == nullptr) continue;
        FullSpecialSkillDesCache.append(EquipTexts::kLockedSkillTag)
            .append(skill->m_des)
            .append(UnlockCache)
            .append(EquipTexts::kLineBreak);
    }
    return *this;
}

std::string EquipInfo::LvDes() const {
    return PlaceholderText::Format(EquipTexts::kRatio, {m_Lv, m_MaxLv});
}

std::string EquipInfo::LvDes1() const {
    return PlaceholderText::Format(EquipTexts::kLevel, {m_Lv});
}

std::string_view EquipInfo::SpriteType() {
    const int type = m_Type();
    // Type 0, left by a missing base row, reads the empty entry 0; a negative type or one above 6
    // gives an empty view.
    return type >= 0 && static_cast<std::size_t>(type) < SpriteTypeArr.size()
               ? SpriteTypeArr[static_cast<std::size_t>(type)]
               : std::string_view{};
}

std::string EquipInfo::CombineBgIcon() {
    // When the material must be the same base item, the slot shows this item's own icon; otherwise
    // it shows the background of the type.
    if (CombineType() == EquipCombineType::SameEquip) return m_Icon();
    const int type = m_Type();
    return type >= 0 && static_cast<std::size_t>(type) < SpriteBgArr.size()
               ? std::string(SpriteBgArr[static_cast<std::size_t>(type)])
               : std::string{};
}

// Tells whether equip can serve as material for this item. The rule and the wanted quality come
// from this item alone, so swapping the two can change the answer. With SameType and combine
// quality 3, a ring accepts another ring of quality 3 but not one of quality 2.
bool EquipInfo::isCombineOther(EquipInfo& equip) {
    switch (CombineType()) {
        case EquipCombineType::SameEquip:
            if (equip.m_EquipId != m_EquipId) return false;
            break;
        case EquipCombineType::SameType:
            if (equip.m_Type() != m_Type()) return false;
            break;
        default:
            return false;
    }
    return equip.m_Quality == CombineQuality();
}

}  // namespace zumzum
