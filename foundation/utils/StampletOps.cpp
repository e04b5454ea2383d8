/*
 * Loads template copies by resource id and sets their place, scale and active state for the item
 * and cache helpers in the header. A failed load comes back as null, and without a parent a loaded
 * copy is not repositioned.
 */
#include "foundation/utils/StampletOps.h"

#include "foundation/resources/LoadManager.h"

namespace zumzum::stamplet_ops {

engine::GameObject* InstanceStamplet(std::string_view id, const engine::Ref<engine::Transform>& parent,
                                     bool isSale) {
    engine::GameObject* copy = LoadManager::Load(id);
    // The active flag is left alone here, unlike in ActivatedCopy.
    if (copy != nullptr && parent != nullptr) {
        engine::Vector3 scale = isSale ? engine::Vector3::zero() : engine::Vector3::one();
        node_placement::PlaceUnder(*copy->transform(), parent.Get(), scale, node_placement::Rotation::Reset);
    }
    return copy;
}

engine::GameObject* ActivatedCopy(std::string_view id, const engine::Ref<engine::Transform>& parent) {
    engine::GameObject* copy = LoadManager::Load(id);
    if (copy == nullptr) return nullptr;
    copy->SetActive(true);
    if (parent != nullptr)
        node_placement::PlaceUnder(*copy->transform(), parent.Get(), engine::Vector3::one(),
                                   node_placement::Rotation::Reset);
    return copy;
}

void ResetItem(engine::Transform& item, const engine::Ref<engine::Transform>& parent) {
    // Rotation is kept, so an item reused from a list still has the rotation it last had. An
    // absent parent is passed on as null rather than skipping the placement.
    node_placement::PlaceUnder(item, parent.Get(), engine::Vector3::one(), node_placement::Rotation::Keep);
}

void Refresh(engine::GameObject& go) {
    go.SetActive(false);
    go.SetActive(true);
    go.transform()->SetAsLastSibling();
}

}  // namespace zumzum::stamplet_ops
