#pragma once
// Marks the root of a tree of UI graphics laid out in world units (a play field built of images and labels
// under a scaled root): the world camera draws them after the world renderers and before the overlay
// canvases, depth-first in sibling order. They take no pointer input; a canvas below the root is left to
// itself.
#include "engine/core/Component.h"

namespace engine {

class WorldCanvas : public Behaviour {
  public:
    WorldCanvas() = default;
    WorldCanvas(const WorldCanvas& other) = default;
};

}  // namespace engine
