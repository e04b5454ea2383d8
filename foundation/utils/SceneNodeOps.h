#pragma once
// Cloning, creating, placing, destroying and hiding scene objects. Destruction is the engine's: it takes
// effect at the end of the frame, and until then a destroyed object still counts among its parent's
// children.
#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/utils/StampletOps.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace scene_node_ops {
engine::GameObject* CloneScenode(const engine::Ref<engine::GameObject>& object,
                                 const engine::Ref<engine::Transform>& parent,
                                 node_placement::Rotation rotation);
engine::Transform* CreateScenode(std::string name, const engine::Ref<engine::Transform>& parent);
void Static_InitParent(const engine::Ref<engine::Transform>& target,
                       const engine::Ref<engine::Transform>& parent, engine::Vector3 position,
                       engine::Vector3 euler, engine::Vector3 scale);
void DestroyChild(const engine::Ref<engine::Transform>& object);
void HideScenesScenode(std::string_view name);
}  // namespace scene_node_ops

template <UtilFlavor F>
class SceneNodeOps {
  public:
    /// An engine clone of object (null when it is absent); with a parent present, under it at local position
    /// 0 and local scale 1, its rotation as cloned.
    static engine::GameObject* CloneScenode(const engine::Ref<engine::GameObject>& object,
                                            const engine::Ref<engine::Transform>& parent) {
        return scene_node_ops::CloneScenode(object, parent, node_placement::Rotation::Keep);
    }
    /// A clone of the component's object, as the clone's matching component (null when the component is
    /// absent); with a parent present, under it with position, rotation and scale reset.
    template <SceneComponent T>
    static T* CloneScenode(const engine::Ref<T>& component, const engine::Ref<engine::Transform>& parent) {
        T* original = component.Get();
        if (original == nullptr) return nullptr;
        std::vector<T*> own = original->gameObject()->template GetComponents<T>();
        auto index = std::find(own.begin(), own.end(), original) - own.begin();
        engine::GameObject* clone =
            scene_node_ops::CloneScenode(original->gameObject(), parent, node_placement::Rotation::Reset);
        return clone->template GetComponents<T>().at(index);
    }
    /// A new empty object called `name`, as its transform; with a parent present, under it with a full reset.
    static engine::Transform* CreateScenode(std::string name, const engine::Ref<engine::Transform>& parent) {
        return scene_node_ops::CreateScenode(std::move(name), parent);
    }
    /// For a present target: under parent when that is present, then local position, local scale and local
    /// rotation angles from the arguments (also without a parent).
    static void Static_InitParent(const engine::Ref<engine::Transform>& target,
                                  const engine::Ref<engine::Transform>& parent, engine::Vector3 position,
                                  engine::Vector3 euler, engine::Vector3 scale) {
        scene_node_ops::Static_InitParent(target, parent, position, euler, scale);
    }
    /// Destroys the object (a scene object or a component) when present.
    static void Destroy(const engine::Ref<engine::Object>& object) { engine::Object::Destroy(object.Get()); }
    /// Destroys every present element, then empties the list.
    template <std::derived_from<engine::Object> T>
    static void DestroyList(std::vector<engine::Ref<T>>& list) {
        for (const engine::Ref<T>& element : list)
            engine::Object::Destroy(element.Get());
        list.clear();
    }
    /// Destroys every direct child of a present object; all are reached, since none leaves before the
    /// frame ends.
    static void DestroyChild(const engine::Ref<engine::Transform>& object) {
        scene_node_ops::DestroyChild(object);
    }
    /// Destroys the object of each component, the list unchanged; every element must be present
    /// (engine::MissingReference otherwise).
    template <SceneComponent T>
    static void Destory(const std::vector<engine::Ref<T>>& components) {
        for (const engine::Ref<T>& component : components)
            engine::Object::Destroy(component->gameObject());
    }
    /// The present components of the list, each one's object switched off.
    template <SceneComponent T>
    static std::vector<engine::Ref<T>> Recycle(const std::vector<engine::Ref<T>>& components) {
        std::vector<engine::Ref<T>> kept;
        for (const engine::Ref<T>& component : components) {
            if (T* present = component.Get()) {
                present->gameObject()->SetActive(false);
                kept.push_back(component);
            }
        }
        return kept;
    }
    /// Switches off an active object called `name` anywhere in the loaded scenes; nothing when none.
    static void HideScenesScenode(std::string_view name) { scene_node_ops::HideScenesScenode(name); }
};

}  // namespace zumzum
