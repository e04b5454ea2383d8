#pragma once
// Types the run-time fields of EquipInfo use.
#include <array>
#include <map>

#include "data/tables/EquipCombineType.h"
