#pragma once
// Record classes the run-time fields of LevelConfigInfo hold.
#include "AwardInfo.gen.h"
#include "MonsterConfigInfo.gen.h"
