#pragma once
// One configured action or move of a monster row: "type:factor:interval".
#include <string_view>

#include "battle/monsters/MonsterTypes.h"

namespace zumzum {

class MonsterAction {
  public:
    /// The empty text gives (eNone, 0, 0); bad numbers read as 0. A text of fewer than three parts is a
    /// table error: throws std::invalid_argument, which stops the binding.
    explicit MonsterAction(std::string_view str);

    eMonsterActionType actionType = eMonsterActionType::eNone;
    /// Its meaning depends on the action.
    float actionFactor = 0;
    /// When the action is due.
    int actionInterval = 0;
};

}  // namespace zumzum
