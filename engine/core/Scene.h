#pragma once
// A scene owns its root objects. SceneManager registers scene builders by name and loads at the end of a
// frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;
    /// Registers how to build a scene; the builder creates its objects into the freshly active scene.
    static void Register(const std::string& name, Builder builder);
    /// Replaces the active scene at the end of this frame; objects kept across loads survive.
    static void LoadScene(const std::string& name);
    static Scene* GetActiveScene();
};

}  // namespace engine
