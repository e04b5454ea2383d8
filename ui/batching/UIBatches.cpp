#include "ui/batching/UIBatches.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

engine::Transform* UIBatches::FindParent(int deep) const {
    engine::Transform* ancestor = transform()->parent();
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
    engine::Transform* parent = element->parent();
    engine::Transform* target = FindParent(UpDeep);
    engine::GameObject* placeholder = engine::GameObject::Create("backUp(" + gameObject()->name() + ")");
    // Made switched off, so that it passes on only the element's own active flag.
    placeholder->SetActive(false);
    placeholder->transform()->SetParent(parent, true);
    placeholder->transform()->SetPosition(element->position());
    placeholder->transform()->SetEulerAngles(element->eulerAngles());
    placeholder->transform()->SetLocalScale(element->localScale());
    placeholder->transform()->SetSiblingIndex(element->GetSiblingIndex());
    auto* backUp = placeholder->AddComponent<UIBatchesBackUp>();
    backUp->SetInit(element, UpDeep, isUpdatePos, isUpdateRot, isUpdateScale);
    placeholder->SetActive(gameObject()->activeSelf());
    m_BackUp = backUp;
    element->SetParent(target, true);
}

}  // namespace zumzum
