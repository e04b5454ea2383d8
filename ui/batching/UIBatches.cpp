/*
 * Moves an element to a higher ancestor once, from a delayed call, and hands control of it to a
 * placeholder left behind.
 */
#include "ui/batching/UIBatches.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"
#include "ui/batching/BatchPlaceholder.h"

namespace zumzum {

engine::Transform* UIBatches::FindParent(int deep) const {
    engine::Transform* ancestor = transform()->parent();
    // The climb stops at the root: in A/B/C/element, a depth of 1 gives B and 5 gives A. Null
    // comes back only when there is no parent.
    for (int level = 0; level < deep && ancestor != nullptr && ancestor->parent() != nullptr; ++level)
        ancestor = ancestor->parent();
    return ancestor;
}

void UIBatches::OnEnable() {
    if (isEnable) return;
    isEnable = true;
    DelayFunction::Static_RunFunctionForFixed(DelayFunction::VoidDelegate::bind<&UIBatches::Lift>(this),
                                              gameObject(), 1);
}

void UIBatches::Lift() {
    engine::Transform* element = transform();
    engine::Transform* target = FindParent(UpDeep);
    // Made before the move, because it copies the element's current parent and sibling index.
    engine::GameObject* placeholder = BatchPlaceholder(*element, "backUp(" + gameObject()->name() + ")");
    auto* backUp = placeholder->AddComponent<UIBatchesBackUp>();
    // Must precede SetActive, whose OnEnable needs the element bound.
    backUp->SetInit(element, UpDeep, isUpdatePos, isUpdateRot, isUpdateScale);
    placeholder->SetActive(gameObject()->activeSelf());
    m_BackUp = backUp;
    element->SetParent(target, true);
}

}  // namespace zumzum
