#pragma once
// Types the derived members of MonsterConfigInfo return.
#include "engine/core/Vector2Int.h"
