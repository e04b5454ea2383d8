#pragma once
// Putting a scene object under a parent with its node reset, as the object helpers of the utility library do
// after creating, cloning or reusing one.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace zumzum::node_placement {

/// Whether a reset also sets the local rotation angles to 0.
enum class Rotation { Keep, Reset };

/// Moves node under parent (null: to the top level of its scene) keeping its local values, then sets local
/// position 0, local scale `scale` and, when asked, local rotation 0.
void PlaceUnder(engine::Transform& node, engine::Transform* parent, engine::Vector3 scale, Rotation rotation);

}  // namespace zumzum::node_placement
