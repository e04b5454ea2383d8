#pragma once
// The member names of the damage types, which name their effect templates.
#include <string_view>

#include "battle/skills/DamageType.h"

namespace zumzum {

/// The member's name; empty for a value outside the enumeration.
std::string_view DamageTypeName(DamageType type);

}  // namespace zumzum
