#pragma once
// Every configuration table the game ships, for the code that goes over all of them (the start-up check, the
// table reader's fuzz target).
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

template <class... Info>
struct TableList {
    /// Calls visit.template operator()<Info>() for each table, in list order.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit.template operator()<Info>(), ...);
    }
};

using ShippedTables =
    TableList<AwardInfo, BallComponentDataInfo, BallDataInfo, BoxInfo, BuffDataInfo, ChessInfoInfo,
              DamageColorInfo, EquipInfo, EquipBaseInfo, EquipQualityInfo, EquipSkillInfo, GuideInfo,
              LevelConfigInfo, MonsterConfigInfo, PlayerExpConfigInfo, PropInfoInfo, ScrollInfo,
              SkillConfigInfo, SoundInfo, StageGuideInfo, TalentInfo, Talent2Info, Talent3Info, TipsInfo,
              UnlockSystemInfo>;

}  // namespace zumzum
