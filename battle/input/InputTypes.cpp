/*
 * Adds the touch listener to the registry the caller passes, under its class name.
 */
#include "battle/input/InputTypes.h"

#include "battle/input/ButtonTouchListener.h"
#include "engine/assets/ComponentRegistry.h"

namespace zumzum {

void RegisterInputTypes(engine::ComponentRegistry& registry) {
    registry.Register<ButtonTouchListener>("ButtonTouchListener");
}

}  // namespace zumzum
