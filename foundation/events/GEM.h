#pragma once
// The battle's one typed event bus, keyed by GameEventEnum.
#include "foundation/events/EventController.h"
#include "foundation/events/GameEventEnum.h"

namespace zumzum {

class GEM {
  public:
    GEM() = delete;

    /// The bus: created empty on first use, kept (never cleared) for the rest of the run.
    static Utils::EventController<GameEventEnum>& instance();
};

}  // namespace zumzum
