/*
 * The function-local static lets even other static initialisers reach the bus.
 */
#include "foundation/events/GEM.h"

namespace zumzum {

Utils::EventController<GameEventEnum>& GEM::instance() {
    static Utils::EventController<GameEventEnum> bus;
    return bus;
}

}  // namespace zumzum
