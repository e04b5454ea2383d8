/*
 * Drives a lifted element from its old place: SetInit chooses the steps, Update runs them, and the
 * lifecycle methods pass on activity and destruction.
 */
#include "ui/batching/UIBatchesBackUp.h"

#include "engine/core/GameObject.h"

namespace zumzum {

void UIBatchesBackUp::SetInit(engine::Transform* element, int UpDeep, bool isUpdatePos, bool isUpdateRot,
                              bool isUpdateScale) {
    original = element;
    transform()->SetLocalScale({0, 0, 0});
    // Taken from the element, since the placeholder's own scale has just been set to zero.
    scale = element->localScale();
    m_UpDeep = UpDeep;
    if (isUpdatePos) fun.push_back(engine::Callback<void()>::bind<&UIBatchesBackUp::UpdatePos>(this));
    if (isUpdateRot) fun.push_back(engine::Callback<void()>::bind<&UIBatchesBackUp::UpdateRot>(this));
    if (isUpdateScale) fun.push_back(engine::Callback<void()>::bind<&UIBatchesBackUp::UpdateScale>(this));
}

void UIBatchesBackUp::UpdatePos() {
    original->SetPosition(transform()->position());
}

void UIBatchesBackUp::UpdateRot() {
    original->SetEulerAngles(transform()->eulerAngles());
}

void UIBatchesBackUp::UpdateScale() {
    engine::Vector3 total = scale;
    const engine::Transform* ancestor = transform()->parent();
    // Starts at 1, so UpDeep 1 multiplies by no ancestor. With UpDeep 3, a recorded scale of 2 and
    // ancestor scales of 0.5 and 3, the result is 2 * 0.5 * 3 = 3.
    for (int level = 1; level < m_UpDeep && ancestor != nullptr; ++level, ancestor = ancestor->parent()) {
        const engine::Vector3 s = ancestor->localScale();
        total = {total.x * s.x, total.y * s.y, total.z * s.z};
    }
    original->SetLocalScale(total);
}

void UIBatchesBackUp::Update() {
    // The steps use the element unchecked, so this test must come first.
    if (original == nullptr) return;
    for (const engine::Callback<void()>& step : fun)
        step();
}

void UIBatchesBackUp::OnEnable() {
    // The element may already be gone, hence the test here and in the two methods below.
    if (engine::Transform* element = original.Get()) element->gameObject()->SetActive(true);
}

void UIBatchesBackUp::OnDisable() {
    if (engine::Transform* element = original.Get()) element->gameObject()->SetActive(false);
}

void UIBatchesBackUp::OnDestroy() {
    if (engine::Transform* element = original.Get()) Destroy(element->gameObject());
}

}  // namespace zumzum
