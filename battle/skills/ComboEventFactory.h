#pragma once
// Builds a combo event by id. No kind of combo event exists, so every id gives none.
#include <memory>

#include "battle/skills/ComboEventBase.h"

namespace zumzum {

class ComboEventFactory {
  public:
    /// Always null.
    static std::unique_ptr<ComboEventBase> CreateComboEvent(int eventID);
};

}  // namespace zumzum
