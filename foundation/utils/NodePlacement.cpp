/*
 * Attaches a node to a parent and then overwrites its local position, scale and, on request,
 * rotation; otherwise the earlier local rotation carries over.
 */
#include "foundation/utils/NodePlacement.h"

namespace zumzum::node_placement {

void PlaceUnder(engine::Transform& node, engine::Transform* parent, engine::Vector3 scale,
                Rotation rotation) {
    node.SetParent(parent, false);
    node.SetLocalPosition(engine::Vector3::zero());
    node.SetLocalScale(scale);
    if (rotation == Rotation::Reset) node.SetLocalEulerAngles(engine::Vector3::zero());
}

}  // namespace zumzum::node_placement
