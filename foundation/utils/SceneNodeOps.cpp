/*
 * Makes, places and removes scene objects on behalf of the facade templates in the header. Copies
 * and new nodes are made first and then handed to node_placement::PlaceUnder if a parent is
 * present. An absent source or target ends the call early, while an absent parent only skips the
 * placement.
 */
#include "foundation/utils/SceneNodeOps.h"

namespace zumzum::scene_node_ops {

engine::GameObject* CloneScenode(const engine::Ref<engine::GameObject>& object,
                                 const engine::Ref<engine::Transform>& parent,
                                 node_placement::Rotation rotation) {
    const engine::GameObject* original = object.Get();
    if (original == nullptr) return nullptr;
    engine::GameObject* clone = engine::GameObject::Instantiate(*original, parent.Get());
    // Instantiate has already received the parent; this step resets local position and scale, and
    // the rotation argument decides whether the clone keeps its own rotation.
    if (parent != nullptr)
        node_placement::PlaceUnder(*clone->transform(), parent.Get(), engine::Vector3::one(), rotation);
    return clone;
}

engine::Transform* CreateScenode(std::string name, const engine::Ref<engine::Transform>& parent) {
    engine::Transform* node = engine::GameObject::Create(std::move(name))->transform();
    if (parent != nullptr)
        node_placement::PlaceUnder(*node, parent.Get(), engine::Vector3::one(),
                                   node_placement::Rotation::Reset);
    return node;
}

void Static_InitParent(const engine::Ref<engine::Transform>& target,
                       const engine::Ref<engine::Transform>& parent, engine::Vector3 position,
                       engine::Vector3 euler, engine::Vector3 scale) {
    engine::Transform* node = target.Get();
    if (node == nullptr) return;
    if (parent != nullptr) node->SetParent(parent.Get(), false);
    node->SetLocalPosition(position);
    node->SetLocalScale(scale);
    node->SetLocalEulerAngles(euler);
}

void DestroyChild(const engine::Ref<engine::Transform>& object) {
    const engine::Transform* node = object.Get();
    if (node == nullptr) return;
    // Counting upwards relies on destroyed children staying in place until the frame ends. If they
    // left at once, destroying child 0 of three would shift the others down, and i = 1 would pass
    // over the middle one.
    for (int i = 0; i < node->childCount(); ++i)
        engine::Object::Destroy(node->GetChild(i)->gameObject());
}

void HideScenesScenode(std::string_view name) {
    if (engine::GameObject* found = engine::GameObject::Find(name)) found->SetActive(false);
}

}  // namespace zumzum::scene_node_ops
