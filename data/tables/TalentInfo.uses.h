#pragma once
// Types the run-time fields of TalentInfo use.
#include <map>

#include "data/tables/TalentBuff01.h"
#include "data/tables/TalentBuff02.h"
