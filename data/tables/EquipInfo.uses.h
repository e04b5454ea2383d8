#pragma once
// Types the run-time fields and derived members of EquipInfo use.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/EquipCombineType.h"
#include "data/tables/EquitType.h"
#include "engine/core/Math.h"

namespace zumzum {
class ScrollInfo;
}  // namespace zumzum
