#include "foundation/utils/ActivationOps.h"

#include <algorithm>
#include <functional>

namespace zumzum::activation_ops {
namespace {
// Sets each present element i of the list to isOn(i, n).
void SetEach(const GameObjectList& list, const std::function<bool(int, int)>& isOn) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* go = list[i].Get()) go->SetActive(isOn(i, count));
}
}  // namespace

void SetActive3(bool isActive, const GameObjectList& list) {
    for (const engine::Ref<engine::GameObject>& element : list)
        if (engine::GameObject* go = element.Get()) go->SetActive(isActive);
}

void SetActive2(bool isActive, const std::vector<engine::Ref<engine::Transform>>& list) {
    for (const engine::Ref<engine::Transform>& element : list)
        if (engine::Transform* t = element.Get()) t->gameObject()->SetActive(isActive);
}

void ShowItem(const GameObjectList& list, int index) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        list[i]->SetActive(i == index);
}

void SetObjcetProgress(const GameObjectList& list, float progress) {
    float p = std::clamp(progress, 0.0f, 1.0f);
    SetEach(list, [p](int i, int n) { return p >= static_cast<float>(i + 1) / static_cast<float>(n); });
}

void SetObjcetProgress2(const GameObjectList& list, float progress) {
    float p = std::clamp(progress, 0.0f, 1.0f);
    SetEach(list, [p](int i, int n) { return p <= static_cast<float>(i) / static_cast<float>(n); });
}

void SetObjcetProgressIndex(const GameObjectList& list, int index) {
    SetEach(list, [index](int i, int) { return i < index; });
}

}  // namespace zumzum::activation_ops
