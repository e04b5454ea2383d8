/*
 * Checks the row length and computes the position of one item for UpdateSizeObj.
 */
#include "ui/layout/MyLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace zumzum {

bool MyLayoutGroup::HasRows() const {
    // Place divides by constraintCount, so zero must be stopped here.
    if (constraintCount >= 1) return true;
    engine::Log::Error("MyLayoutGroup on " + gameObject()->name() +
                       " needs a constraintCount of at least 1, has " + std::to_string(constraintCount));
    return false;
}

void MyLayoutGroup::Place(engine::Transform& item, int index) const {
    // With 3 per row, spacings of 100 and no offset, index 4 lands at (100, -100, 0).
    item.SetLocalPosition({offset.x + horizontalSpacing * static_cast<float>(index % constraintCount),
                           offset.y - verticalSpacing * static_cast<float>(index / constraintCount), 0});
}

}  // namespace zumzum
