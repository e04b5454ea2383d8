#pragma once
// The battle's one typed event bus, keyed by GameEventEnum: GEM::instance(), created empty on first use and
// kept (never cleared) for the rest of the run.
#include "foundation/core/SingleInstance.h"
#include "foundation/events/EventController.h"
#include "foundation/events/GameEventEnum.h"

namespace zumzum {

class GEM : public Utils::SingleInstance<Utils::EventController<GameEventEnum>> {
  public:
    GEM() = delete;
};

}  // namespace zumzum
