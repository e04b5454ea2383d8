/*
 * Hands out a scene's roots as raw pointers and forwards the static SceneManager calls to the
 * current World, which holds the builders and the active scene.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here, where GameObject is complete, because destroying roots_ deletes the objects it
// owns.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& root : roots_)
        out.push_back(root.get());
    return out;
}

void SceneManager::Register(const std::string& name, Builder builder) {
    World::Current().RegisterScene(name, std::move(builder));
}
void SceneManager::LoadScene(const std::string& name) {
    World::Current().RequestSceneLoad(name);
}
Scene* SceneManager::GetActiveScene() {
    return World::Current().activeScene();
}

}  // namespace engine
