/*
 * Holds the component types by name and finds the nodes that template references point to. The
 * constructor registers the plain Transform, so that type is there before any other code can reach
 * the registry through Get.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {
namespace {
// Searches depth first, excluding `go` itself: a match deep under the first child wins over a
// direct second child of the same name.
GameObject* FirstDescendantNamed(GameObject* go, const std::string& name) {
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name) return child;
        if (GameObject* deeper = FirstDescendantNamed(child, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

GameObject* BindScope::Resolve(const std::string& reference) const {
    if (root == nullptr) return nullptr;
    if (reference.empty()) return root;
    if (reference.find('/') != std::string::npos) {
        Transform* t = root->transform()->Find(reference);
        return t ? t->gameObject() : nullptr;
    }
    return FirstDescendantNamed(root, reference);
}

ComponentRegistry::ComponentRegistry() {
    RegisterTransform<Transform>("Transform")
        .Setter<Vector3>("position", [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); })
        .Setter<Vector3>("euler", [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); })
        .Setter<Vector3>("scale", [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

// Registering a name again starts from an empty type and destroys the old one, along with its
// fields. Each type sits in its own allocation, so builders and pointers from Find stay valid
// while other names are added.
ComponentType& ComponentRegistry::Slot(const std::string& name) {
    auto& slot = types_[name];
    slot = std::make_unique<ComponentType>();
    slot->name = name;
    return *slot;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

}  // namespace engine
