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

    /// Registers the handler for the member when `add`, else removes it: components that hook and unhook the
    /// same list of handlers write the list once.
    template <class Handler>
    static void Hook(bool add, GameEventEnum member, const Handler& handler) {
        if (add)
            instance()->AddEvent(member, handler);
        else
            instance()->RemoveEvent(member, handler);
    }
};

}  // namespace zumzum
