/*
 * Computes world placement by walking the parent chain on each call, with no cached world values,
 * so a change to a parent shows at the next read. The tree itself lives in the GameObjects'
 * parent_, children_ and scene_ fields; reparenting and reordering move the owning unique_ptr from
 * one place to another. World setters convert into the parent's space and store local values.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Positive angles turn x towards y: 90 degrees takes (1, 0) to about (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    double r = degrees * 3.14159265358979323846 / 180.0;
    float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}
}  // namespace

// Scale, then rotate, then offset, and on up to the root. With scale 2, angle 90 and position (5,
// 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = RotateZ(Vector3::Scale(localScale_, local), localEulerAngles_.z) + localPosition_;
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    // The ancestors are undone first, from the root down; then this level's offset, rotation and
    // scale in that order, the reverse of TransformPoint.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 unrotated = RotateZ(inParent - localPosition_, -localEulerAngles_.z);
    return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
            SafeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEulerAngles_;
    for (Transform* p = parent(); p; p = p->parent())
        e.z += p->localEulerAngles_.z;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Transform* p = parent();
    localEulerAngles_ = world;
    // Only z is inherited, so x and y are stored as given. Nothing wraps: world 10 under a parent
    // at 350 stores -340.
    if (p) localEulerAngles_.z -= p->eulerAngles().z;
}

// A per-axis product that ignores rotation, so it is inexact below a rotated parent with unequal
// axis scales.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent())
        s = Vector3::Scale(s, p->localScale_);
    return s;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent_;
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    // Moving under a descendant would make the tree own itself in a loop, cut off from the scene.
    if (newParent == parent() || (newParent && newParent->IsChildOf(this))) return;
    // Read before relinking, because these walk the parent chain that is about to change.
    Vector3 worldPos = position(), worldAngles = eulerAngles(), worldScale = lossyScale();
    bool wasActive = go->activeInHierarchy();
    auto& owners = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(owners.begin(), owners.end(), [go](const auto& p) { return p.get() == go; });
    // Ownership is taken out before the erase, which would otherwise free the object and its
    // subtree.
    std::unique_ptr<GameObject> owned = std::move(*it);
    owners.erase(it);
    if (newParent) {
        go->parent_ = newParent->gameObject();
        go->parent_->children_.push_back(std::move(owned));
    } else {
        go->parent_ = nullptr;
        go->scene_->roots_.push_back(std::move(owned));
    }
    go->RefreshActiveInTree();
    Scene* scene = go->parent_ ? go->parent_->scene_ : go->scene_;
    // The new parent may belong to another scene, so the whole subtree gets its scene_; root
    // lookups go through that pointer.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* node = stack.back();
        stack.pop_back();
        node->scene_ = scene;
        for (auto& child : node->children_)
            stack.push_back(child.get());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldAngles);
        // World scale 6 under a parent scale of 2 stores 3; a zero parent axis stores 0.
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    bool nowActive = go->activeInHierarchy();
    // Hooks run last, when links, scenes and placement are settled, and only if the move changed
    // the active state.
    if (!wasActive && nowActive) World::Current().Activate(go);
    if (wasActive && !nowActive) World::Current().Deactivate(go);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const auto& owners = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    for (size_t i = 0; i < owners.size(); ++i)
        if (owners[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& owners = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    int from = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is not below 0.
    int to = std::clamp(index, 0, static_cast<int>(owners.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move(owners[static_cast<size_t>(from)]);
    owners.erase(owners.begin() + from);
    // The index counts places after the removal: in a, b, c, d, moving a to 2 gives b, c, a, d.
    owners.insert(owners.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // The clamp in SetSiblingIndex brings this oversized index down to the last place.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& child : gameObject()->children_) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child->transform();
        // Siblings may share a name, so when the rest of the path is absent under one match the
        // search goes on to the next.
        if (Transform* found = child->transform()->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
