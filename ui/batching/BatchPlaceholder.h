#pragma once
// The stand-in an element leaves where it stood when batching moves it: a switched-off empty object under
// the element's parent, with the element's world position, world rotation, local scale and sibling index.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace zumzum {

/// The stand-in, still switched off: the caller adds its component, then sets its active flag.
engine::GameObject* BatchPlaceholder(engine::Transform& element, std::string name);

}  // namespace zumzum
