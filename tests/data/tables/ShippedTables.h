#pragma once
// The 25 configuration tables the game ships, as the build generated them, for tests over real data.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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
#include "support/GeneratedTables.h"

namespace zumzum::test {

using ShippedTableTypes =
    ::testing::Types<AwardInfo, BallComponentDataInfo, BallDataInfo, BoxInfo, BuffDataInfo, ChessInfoInfo,
                     DamageColorInfo, EquipInfo, EquipBaseInfo, EquipQualityInfo, EquipSkillInfo, GuideInfo,
                     LevelConfigInfo, MonsterConfigInfo, PlayerExpConfigInfo, PropInfoInfo, ScrollInfo,
                     SkillConfigInfo, SoundInfo, StageGuideInfo, TalentInfo, Talent2Info, Talent3Info,
                     TipsInfo, UnlockSystemInfo>;

template <class Info, class Data>
Data DataObjectOf(const ConfigTable<Info, Data>*);
/// The data object class of a record class.
template <class Info>
using DataOf = decltype(DataObjectOf(static_cast<const Info*>(nullptr)));

/// Tests over the shipped tables: the generated data objects serve every table.
class ShippedTablesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }
};

/// The ids of sheet 1 in row order.
template <class Info>
std::vector<int> SheetIds() {
    std::vector<int> ids;
    for (const Info* row : Info::GetAllInfo(1))
        ids.push_back(row->m_Id);
    return ids;
}

/// Whether the table has a row with that id in sheet 1; writes no miss line.
template <class Info>
bool HasRow(int id) {
    return Info::GetInfoBySheetId(1, id) != nullptr;
}

}  // namespace zumzum::test
