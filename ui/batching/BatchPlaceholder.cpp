#include "ui/batching/BatchPlaceholder.h"

namespace zumzum {

engine::GameObject* BatchPlaceholder(engine::Transform& element, std::string name) {
    engine::GameObject* placeholder = engine::GameObject::Create(std::move(name));
    // Made switched off, so that enabling it passes on only the flag the caller chooses.
    placeholder->SetActive(false);
    engine::Transform* at = placeholder->transform();
    at->SetParent(element.parent(), true);
    at->SetPosition(element.position());
    at->SetEulerAngles(element.eulerAngles());
    at->SetLocalScale(element.localScale());
    at->SetSiblingIndex(element.GetSiblingIndex());
    return placeholder;
}

}  // namespace zumzum
