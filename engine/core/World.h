#pragma once
// The live object world: scenes, the behaviours to update, and the deferred destroy and scene-load queues.
// Every lifecycle hook is called here, each inside its own exception boundary.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    /// Destroys every object of every scene as a scene load does (OnDisable, OnDestroy), then starts an empty
    /// world.
    static void Reset();

    Scene* activeScene() const { return active_.get(); }
    /// The active scene, then the scene of objects kept across loads.
    std::vector<Scene*> scenes() const { return {active_.get(), kept_.get()}; }

    void QueueDestroy(ObjectId id);
    void KeepAcrossLoads(Object* object);
    /// Runs OnDisable/OnDestroy of everything requested, then frees it; repeats while hooks request more.
    void FlushDestroyed();
    void RegisterScene(const std::string& name, SceneManager::Builder builder);
    void RequestSceneLoad(const std::string& name) { pendingScene_ = name; }
    void LoadPendingScene();

    /// Awake/OnEnable for everything that became active under go (go included).
    void Activate(GameObject* go);
    /// OnDisable for everything that stops being active under go (go included).
    void Deactivate(GameObject* go);
    void OnEnabledChanged(Behaviour* behaviour);
    bool IsInstancing() const { return instancing_ > 0; }
    void BeginInstancing() { ++instancing_; }
    void EndInstancing() { --instancing_; }

    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    /// Calls a hook; an escaping exception is logged with the behaviour and hook names, and the frame goes
    /// on.
    static void SafeCall(const Object* owner, const char* hook, const std::function<void()>& call);

  private:
    void WakeBehaviour(Behaviour* b);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CallOnDestroy(GameObject* go);
    template <class Hook>
    void ForEachStarted(const char* name, unsigned char hookBit, Hook hook);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::vector<Ref<Behaviour>> behaviours_;
    std::vector<ObjectId> pendingDestroy_;
    std::unordered_map<std::string, SceneManager::Builder> builders_;
    std::string pendingScene_;
    int instancing_ = 0;
};

}  // namespace engine
