#include "data/tables/ShippedTableCheck.h"

#include <exception>
#include <type_traits>

#include "AwardInfo.gen.h"
#include "BallComponentDataInfo.gen.h"
#include "BallDataInfo.gen.h"
#include "BoxInfo.gen.h"
#include "BuffDataInfo.gen.h"
#include "ChessInfoInfo.gen.h"
#include "DamageColorInfo.gen.h"
#include "EquipBaseInfo.gen.h"
#include "EquipInfo.gen.h"
#include "EquipQualityInfo.gen.h"
#include "EquipSkillInfo.gen.h"
#include "GuideInfo.gen.h"
#include "LevelConfigInfo.gen.h"
#include "MonsterConfigInfo.gen.h"
#include "PlayerExpConfigInfo.gen.h"
#include "PropInfoInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "SkillConfigInfo.gen.h"
#include "SoundInfo.gen.h"
#include "StageGuideInfo.gen.h"
#include "Talent2Info.gen.h"
#include "Talent3Info.gen.h"
#include "TalentInfo.gen.h"
#include "TipsInfo.gen.h"
#include "UnlockSystemInfo.gen.h"

namespace zumzum {
namespace {
template <class Info, class Data>
Data* DataOf(ConfigTable<Info, Data>*);
template <class Info>
using DataOfInfo = std::remove_pointer_t<decltype(DataOf(static_cast<Info*>(nullptr)))>;

// Calls visit.template operator()<Info>() for every table the game ships, in one fixed order.
template <class Visit>
void ForEachShippedTable(Visit&& visit) {
    [&]<class... Info>(std::type_identity<Info>...) { (visit.template operator()<Info>(), ...); }(
        std::type_identity<AwardInfo>{}, std::type_identity<BallComponentDataInfo>{},
        std::type_identity<BallDataInfo>{}, std::type_identity<BoxInfo>{}, std::type_identity<BuffDataInfo>{},
        std::type_identity<ChessInfoInfo>{}, std::type_identity<DamageColorInfo>{},
        std::type_identity<EquipInfo>{}, std::type_identity<EquipBaseInfo>{},
        std::type_identity<EquipQualityInfo>{}, std::type_identity<EquipSkillInfo>{},
        std::type_identity<GuideInfo>{}, std::type_identity<LevelConfigInfo>{},
        std::type_identity<MonsterConfigInfo>{}, std::type_identity<PlayerExpConfigInfo>{},
        std::type_identity<PropInfoInfo>{}, std::type_identity<ScrollInfo>{},
        std::type_identity<SkillConfigInfo>{}, std::type_identity<SoundInfo>{},
        std::type_identity<StageGuideInfo>{}, std::type_identity<TalentInfo>{},
        std::type_identity<Talent2Info>{}, std::type_identity<Talent3Info>{}, std::type_identity<TipsInfo>{},
        std::type_identity<UnlockSystemInfo>{});
}
}  // namespace

std::vector<std::string> UnloadableTables() {
    std::vector<std::string> missing;
    ForEachShippedTable([&]<class Info>() {
        Info::GetAllInfo(0);  // the placeholder sheet: loads the table without touching any row
        if (!Info::isReslove()) missing.emplace_back(Info::kTableName);
    });
    return missing;
}

std::optional<std::string> TableTextProblem(std::string_view table, std::string_view text) {
    std::optional<std::string> problem;
    ForEachShippedTable([&]<class Info>() {
        if (Info::kTableName != table) return;
        try {
            TableAssetReader<Info, DataOfInfo<Info>>::Read(text);
        } catch (const std::exception& error) {
            problem = error.what();
        }
    });
    return problem;
}

}  // namespace zumzum
