#pragma once
// Types the derived members of AwardInfo use.
#include "data/tables/AwardType.h"
