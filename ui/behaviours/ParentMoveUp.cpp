/*
 * Start defers the move through DelayFunction, and MoveUp then finds the new parent and reparents
 * the object.
 */
#include "ui/behaviours/ParentMoveUp.h"

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

void ParentMoveUp::Start() {
    DelayFunction::Static_RunFunctionForFixed(DelayFunction::VoidDelegate::bind<&ParentMoveUp::MoveUp>(this),
                                              gameObject(), 1);
}

void ParentMoveUp::MoveUp() {
    engine::Transform* ancestor = transform()->parent();
    // The climb begins at the parent, so layer 0 keeps the present parent and layer 1 picks the
    // grandparent; with too few levels ancestor ends as null.
    for (int level = 0; level < layer && ancestor != nullptr; ++level)
        ancestor = ancestor->parent();
    transform()->SetParent(ancestor, true);
    Destroy(this);
}

}  // namespace zumzum
