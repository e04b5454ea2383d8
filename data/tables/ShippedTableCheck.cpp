#include "data/tables/ShippedTableCheck.h"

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
template <class Info>
void CheckOne(std::vector<std::string>& out) {
    Info::GetAllInfo(0);  // the placeholder sheet: loads the table without touching any row
    if (!Info::isReslove()) out.emplace_back(Info::kTableName);
}

template <class... Info>
void CollectUnloadable(std::vector<std::string>& out) {
    (CheckOne<Info>(out), ...);
}
}  // namespace

std::vector<std::string> UnloadableTables() {
    std::vector<std::string> missing;
    CollectUnloadable<AwardInfo, BallComponentDataInfo, BallDataInfo, BoxInfo, BuffDataInfo, ChessInfoInfo,
                      DamageColorInfo, EquipInfo, EquipBaseInfo, EquipQualityInfo, EquipSkillInfo, GuideInfo,
                      LevelConfigInfo, MonsterConfigInfo, PlayerExpConfigInfo, PropInfoInfo, ScrollInfo,
                      SkillConfigInfo, SoundInfo, StageGuideInfo, TalentInfo, Talent2Info, Talent3Info,
                      TipsInfo, UnlockSystemInfo>(missing);
    return missing;
}

}  // namespace zumzum
