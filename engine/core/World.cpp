/*
 * Drives behaviours from Awake to OnDestroy, using flags on each one to keep a hook from running
 * twice for the same change. WakeBehaviour adds to behaviours_, the list that RunPendingStarts and
 * the update passes walk. Hooks may create, switch off or free objects, so loops hold Refs and
 * check state again before each call. Destroy and load requests wait in pendingDestroy_ and
 * pendingScene_ until FlushDestroyed and LoadPendingScene run.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Returns the pointer by reference so that Reset can put a new world in its place.
World*& CurrentWorld() {
    // Never freed at exit: objects unregister from the registry as they die, whatever the exit order.
    static World* world = new World();
    return world;
}

// Pre-order list of go and its descendants that are active in the hierarchy.
void CollectActive(GameObject* go, std::vector<GameObject*>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (!go->activeInHierarchy()) return;
    out.push_back(go);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        CollectActive(go->transform()->GetChild(i)->gameObject(), out);
}
// Unlike CollectActive, includes inactive objects; parents come before their children.
void CollectAll(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        CollectAll(go->transform()->GetChild(i)->gameObject(), out);
}
}  // namespace

World::World()
    : active_(std::make_unique<Scene>("Untitled")), kept_(std::make_unique<Scene>("DontDestroyOnLoad")) {}
World::~World() = default;

World& World::Current() {
    return *CurrentWorld();
}

void World::Reset() {
    World*& world = CurrentWorld();
    // The teardown of a scene load, so that what the objects registered (bus handlers, timers) goes with
    // them.
    for (Scene* scene : world->scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            Object::Destroy(root);
    // Flushed before the delete, so that OnDisable and OnDestroy still find this world through
    // Current().
    world->FlushDestroyed();
    delete world;
    world = new World();
}

void World::SafeCall(const Object* owner, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + hook + " of " + (owner ? owner->name() : "?") + ": " +
                   e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in ") + hook + " of " + (owner ? owner->name() : "?"));
    }
}

void World::WakeBehaviour(Behaviour* b) {
    // Set before the hook, so that an Activate or enabled change made inside Awake does not call
    // Awake again.
    b->awoken_ = true;
    // RunPendingStarts compares this with the current frame: a behaviour woken in frame 10 gets
    // Start in frame 11 at the earliest.
    b->awokenFrame_ = Time::frameCount();
    behaviours_.emplace_back(b);
    Ref<Behaviour> alive(b);
    SafeCall(b->gameObject(), "Awake", [b] { b->Awake(); });
    // Awake may have freed b, switched it off, or already caused its OnEnable, so all of this is
    // checked after the call.
    if (alive && b->enabled_ && !b->enableCalled_ && b->gameObject()->activeInHierarchy()) {
        b->enableCalled_ = true;
        SafeCall(b->gameObject(), "OnEnable", [b] { b->OnEnable(); });
    }
}

void World::Activate(GameObject* root) {
    // While instancing, nothing wakes; the counter lets Begin and End pairs nest.
    if (IsInstancing()) return;
    std::vector<GameObject*> objects;
    CollectActive(root, objects);
    // The list is fixed before the first hook. Objects freed by a hook read as null, and those
    // created by one are not visited here.
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& ref : refs) {
        GameObject* go = ref.Get();
        if (go == nullptr || !go->activeInHierarchy()) continue;
        // Walk by index: Awake may add components to its own object.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
            if (b == nullptr || !go->activeInHierarchy()) continue;
            if (!b->awoken_) {
                WakeBehaviour(b);
            } else if (b->enabled_ && !b->enableCalled_) {
                b->enableCalled_ = true;
                SafeCall(go, "OnEnable", [b] { b->OnEnable(); });
            }
            // Leaves before the loop condition reads components_ of a freed object.
            if (ref == nullptr) break;
        }
    }
}

// Call it after the active state has changed: it picks behaviours that had OnEnable but whose
// object is no longer active. That is why it collects inactive objects too.
void World::Deactivate(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectAll(root, objects);
    std::vector<Ref<Behaviour>> toDisable;
    for (GameObject* go : objects)
        for (auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get());
                b && b->enableCalled_ && !go->activeInHierarchy())
                toDisable.emplace_back(b);
    for (auto& ref : toDisable) {
        Behaviour* b = ref.Get();
        // An earlier OnDisable in this loop may have freed this behaviour or already disabled it.
        if (b == nullptr || !b->enableCalled_) continue;
        b->enableCalled_ = false;
        SafeCall(b->gameObject(), "OnDisable", [b] { b->OnDisable(); });
    }
}

void World::OnEnabledChanged(Behaviour* b) {
    if (IsInstancing() || b->gameObject() == nullptr || !b->gameObject()->activeInHierarchy()) return;
    if (!b->awoken_) {
        // Awake runs even if the behaviour is disabled; WakeBehaviour adds OnEnable only when it
        // is enabled.
        WakeBehaviour(b);
    } else if (b->enabled_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        SafeCall(b->gameObject(), "OnEnable", [b] { b->OnEnable(); });
    } else if (!b->enabled_ && b->enableCalled_) {
        b->enableCalled_ = false;
        SafeCall(b->gameObject(), "OnDisable", [b] { b->OnDisable(); });
    }
}

void World::RunPendingStarts() {
    long frame = Time::frameCount();
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].Get();
        if (b == nullptr || b->started_ || b->destroyCalled_ || b->awokenFrame_ >= frame ||
            !b->isActiveAndEnabled())
            continue;
        b->started_ = true;
        SafeCall(b->gameObject(), "Start", [b] { b->Start(); });
    }
}

template <class Hook>
void World::ForEachStarted(const char* name, unsigned char hookBit, Hook hook) {
    // The count is taken up front, so behaviours woken by a hook wait for the next pass. Indexing
    // stays valid when such a wake makes the vector reallocate.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].Get();
        // A set bit in emptyHooks_ skips this pass's hook without a call. Requiring started_ keeps
        // the update hooks from running before Start.
        if (b == nullptr || (b->emptyHooks_ & hookBit) != 0 || !b->started_ || b->destroyCalled_ ||
            !b->isActiveAndEnabled())
            continue;
        SafeCall(b->gameObject(), name, [b, &hook] { hook(b); });
    }
    // Entries of freed behaviours go after the loop, because removing them during it would shift
    // the indices.
    std::erase_if(behaviours_, [](const Ref<Behaviour>& r) { return r == nullptr; });
}

void World::RunFixedUpdate() {
    ForEachStarted("FixedUpdate", Behaviour::kFixedUpdateHook, [](Behaviour* b) { b->FixedUpdate(); });
}
void World::RunUpdate() {
    ForEachStarted("Update", Behaviour::kUpdateHook, [](Behaviour* b) { b->Update(); });
}
void World::RunLateUpdate() {
    ForEachStarted("LateUpdate", Behaviour::kLateUpdateHook, [](Behaviour* b) { b->LateUpdate(); });
}

// Queues an id, not a pointer, so an object requested twice or freed with its parent is simply not
// found later.
void World::QueueDestroy(ObjectId id) {
    pendingDestroy_.push_back(id);
}

void World::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectId> batch;
        // Requests made by hooks go into the emptied queue, not the batch being walked, and the
        // outer loop picks them up.
        batch.swap(pendingDestroy_);
        for (ObjectId id : batch) {
            Object* object = ObjectRegistry::Find(id);
            // A null object fails both casts, so ids already freed are skipped.
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyGameObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(object))
                DestroyComponentNow(c);
        }
    }
}

// Behaviours that never had Awake get no OnDestroy. destroyCalled_ is set before the hook, so a
// nested destroy does not repeat it.
void World::CallOnDestroy(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectAll(root, objects);
    std::vector<Ref<Behaviour>> awake;
    for (GameObject* go : objects)
        for (auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && !b->destroyCalled_)
                awake.emplace_back(b);
    for (auto& ref : awake) {
        Behaviour* b = ref.Get();
        if (b == nullptr || b->destroyCalled_) continue;
        b->destroyCalled_ = true;
        SafeCall(b->gameObject(), "OnDestroy", [b] { b->OnDestroy(); });
    }
}

// Also works for a child, taking it from its parent's list. The caller receives ownership, and
// dropping the result frees the subtree; null means the object was not in the list.
std::unique_ptr<GameObject> World::TakeRoot(GameObject* go) {
    auto& owners = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(owners.begin(), owners.end(), [go](const auto& p) { return p.get() == go; });
    if (it == owners.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    owners.erase(it);
    return owned;
}

void World::DestroyGameObjectNow(GameObject* go) {
    Ref<GameObject> alive(go);
    if (go->activeSelf_ && go->activeInHierarchy()) {
        // OnDisable for the whole subtree, as if switched off, before any OnDestroy.
        go->activeSelf_ = false;
        go->RefreshActiveInTree();
        Deactivate(go);
        // Puts back the object's own active flag for OnDestroy to see. No Activate follows, so
        // OnEnable does not run again.
        if (alive) {
            go->activeSelf_ = true;
            go->RefreshActiveInTree();
        }
    }
    if (alive) CallOnDestroy(go);
    if (alive) TakeRoot(go);  // frees the tree
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    // The transform stays as long as its object, since the hierarchy code uses transform() without
    // a null check.
    if (go == nullptr || c == go->transform()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Ref<Behaviour> alive(b);
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            SafeCall(go, "OnDisable", [b] { b->OnDisable(); });
        }
        if (alive && b->awoken_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            SafeCall(go, "OnDestroy", [b] { b->OnDestroy(); });
        }
        if (!alive) return;
    }
    go->Detach(c);
}

void World::KeepAcrossLoads(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (go == nullptr) return;
    // Scenes own whole trees, so keeping a child or a component keeps its topmost ancestor and
    // everything under it.
    while (go->parent_)
        go = go->parent_;
    if (go->scene_ == kept_.get()) return;
    std::unique_ptr<GameObject> owned = TakeRoot(go);
    if (!owned) return;
    std::vector<GameObject*> tree;
    CollectAll(go, tree);
    // scene_ must name the scene whose roots_ holds the tree, because TakeRoot searches there.
    for (GameObject* node : tree)
        node->scene_ = kept_.get();
    kept_->roots_.push_back(std::move(owned));
}

void World::RegisterScene(const std::string& name, SceneManager::Builder builder) {
    builders_[name] = std::move(builder);
}

void World::LoadPendingScene() {
    if (pendingScene_.empty()) return;
    std::string name;
    // Cleared before the work, so a load requested by a hook or by the builder stays pending for
    // the next call.
    name.swap(pendingScene_);
    auto builder = builders_.find(name);
    // An unknown name leaves the current scene as it is.
    if (builder == builders_.end()) {
        Log::Error("scene not registered: " + name);
        return;
    }
    for (GameObject* root : active_->GetRootGameObjects())
        Object::Destroy(root);
    // The old objects run their last hooks while their scene is still active; kept_ is left alone.
    FlushDestroyed();
    active_ = std::make_unique<Scene>(name);
    // Runs after active_ is replaced, so the builder finds the new scene in place.
    builder->second();
}

}  // namespace engine
