/*
 * Builds, copies, searches and switches the objects of the scene tree. Creation runs MakeDetached
 * and then Place, while Instantiate clones a whole tree, remaps its Refs and links the finished
 * copy under a parent or the active scene's roots. Ownership runs downward through unique_ptr
 * lists; parent_, scene_ and transform_ are plain pointers. activeInTree_ is a stored result, so a
 * change of activeSelf_ or parent_ must be followed by RefreshActiveInTree before
 * activeInHierarchy is read.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Matches the first path segment against the roots and hands the rest to Transform::Find: for
// "a/b/c" the root must be "a" and Find gets "b/c". Roots may share a name, so when one lacks the
// rest the next is tried.
GameObject* FindByPathFrom(const std::vector<GameObject*>& roots, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}
template <class Visit>
void VisitAll(GameObject* go, Visit& visit) {
    visit(go);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        VisitAll(go->transform()->GetChild(i)->gameObject(), visit);
}
template <class Visit>
void VisitWorld(Visit visit) {
    for (Scene* scene : World::Current().scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            VisitAll(root, visit);
}
}  // namespace

GameObject::GameObject(Key, std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it hangs on.
    children_.clear();
    components_.clear();
}

// The returned raw pointer owns the object until Place or a unique_ptr takes it. The transform
// bypasses Attach, which puts it first in components_ and raises no lifecycle call.
GameObject* GameObject::MakeDetached(std::string name, std::unique_ptr<Transform> transform,
                                     Component::Cloner cloner) {
    auto* go = new GameObject(Key{}, std::move(name));
    transform->cloner_ = cloner;
    transform->gameObject_ = go;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    return go;
}

GameObject* GameObject::Place(GameObject* detached, Transform* parent) {
    std::unique_ptr<GameObject> owned(detached);
    if (parent) {
        detached->parent_ = parent->gameObject();
        detached->scene_ = detached->parent_->scene_;
        detached->parent_->children_.push_back(std::move(owned));
    } else {
        detached->scene_ = World::Current().activeScene();
        detached->scene_->roots_.push_back(std::move(owned));
    }
    // activeInTree_ starts out true, so an object placed under an inactive parent would count as
    // active without this.
    detached->RefreshActiveInTree();
    return detached;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // The cache also keeps null answers; left in place, an earlier failed GetComponent would go on
    // hiding the new component.
    InvalidateTypeCache();
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && activeInHierarchy())
        World::Current().OnEnabledChanged(b);
}

std::unique_ptr<Component> GameObject::Detach(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& p) { return p.get() == component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    // The caller may free the component next, which would leave a cached pointer dangling.
    InvalidateTypeCache();
    return owned;
}

void GameObject::RefreshActiveInTree() {
    // Children read this value from their parent, so it has to be settled before the recursion.
    activeInTree_ = activeSelf_ && (parent_ == nullptr || parent_->activeInTree_);
    for (const auto& child : children_)
        child->RefreshActiveInTree();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent, was and now are both false: activeSelf_ changes, but the World is
    // not told.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInTree();
    bool now = activeInHierarchy();
    if (!was && now) World::Current().Activate(this);
    if (was && !now) World::Current().Deactivate(this);
}

// Records the old and new ids of each object, transform and other component as it goes.
// RemapReferences is left to Instantiate, because a Ref may name something cloned later in the
// walk, and only the full map can resolve it.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original, CloneMap& map) {
    Component::Cloner transformCloner = original.transform_->cloner_;
    std::unique_ptr<Transform> transform(
        static_cast<Transform*>(transformCloner(*original.transform_).release()));
    std::unique_ptr<GameObject> go(MakeDetached(original.name(), std::move(transform), transformCloner));
    go->tag_ = original.tag_;
    go->layer_ = original.layer_;
    go->activeSelf_ = original.activeSelf_;
    map.Add(original.GetInstanceID(), go->GetInstanceID());
    map.Add(original.transform_->GetInstanceID(), go->transform_->GetInstanceID());
    for (const auto& c : original.components_) {
        if (c.get() == original.transform_) continue;
        std::unique_ptr<Component> copy = c->cloner_(*c);
        // Carried over so that the copy can itself be cloned.
        copy->cloner_ = c->cloner_;
        copy->gameObject_ = go.get();
        map.Add(c->GetInstanceID(), copy->GetInstanceID());
        go->components_.push_back(std::move(copy));
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<GameObject> copy = CloneTree(*child, map);
        copy->parent_ = go.get();
        go->children_.push_back(std::move(copy));
    }
    return go;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    World& world = World::Current();
    CloneMap map;
    world.BeginInstancing();
    std::unique_ptr<GameObject> copy = CloneTree(original, map);
    copy->RefreshActiveInTree();
    std::vector<GameObject*> tree;
    auto collect = [&tree](GameObject* go) { tree.push_back(go); };
    VisitAll(copy.get(), collect);
    for (GameObject* go : tree) {
        go->scene_ = parent ? parent->gameObject()->scene_ : world.activeScene();
        for (auto& c : go->components_)
            c->RemapReferences(map);
    }
    GameObject* raw = copy.get();
    if (parent) {
        raw->parent_ = parent->gameObject();
        raw->parent_->children_.push_back(std::move(copy));
    } else {
        world.activeScene()->roots_.push_back(std::move(copy));
    }
    // The earlier refresh ran before the copy had a parent; this one takes an inactive parent into
    // account, and the check below depends on it.
    raw->RefreshActiveInTree();
    world.EndInstancing();
    if (raw->activeInHierarchy()) world.Activate(raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        for (Scene* scene : World::Current().scenes()) {
            // A leading slash is optional: "/a/b" and "a/b" search alike. The slash found above
            // guarantees that name isn't empty, as front() requires.
            std::string_view path = name.front() == '/' ? name.substr(1) : name;
            GameObject* found = FindByPathFrom(scene->GetRootGameObjects(), path);
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    VisitWorld([&](GameObject* go) {
        // VisitWorld has no early exit, so the !found test keeps the first match in tree order
        // while the walk runs on.
        if (!found && go->name() == name && go->activeInHierarchy()) found = go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    VisitWorld([&](GameObject* go) {
        if (go->tag_ == tag && go->activeInHierarchy()) out.push_back(go);
    });
    return out;
}

}  // namespace engine
