#pragma once
// Named event handlers ("PanelHome.Btn_Close") that templates wire to buttons and pointer events. Each name
// maps to a compiled member function; a template naming an unknown handler fails at load.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"

namespace engine {

class HandlerRegistry {
  public:
    /// Registers T::Method under a name; the handler binds to the T found on its target node.
    template <auto Method, class T>
    static void Register(const std::string& name) {
        Table()[name] = [](GameObject* target) -> Callback<void()> {
            T* component = target ? target->GetComponentInParent<T>() : nullptr;
            if (component == nullptr) return {};
            return Callback<void()>::bind<Method>(component);
        };
    }
    static bool Contains(const std::string& name) { return Table().count(name) != 0; }

    /// Resolves {"handler": name, "target": path} or a bare name; the target defaults to the node itself,
    /// searched upward for the handler's component. Sets error and returns an empty callback on failure.
    static Callback<void()> Resolve(const nlohmann::json& entry, GameObject* node, GameObject* root,
                                    std::string& error);

  private:
    using Binder = std::function<Callback<void()>(GameObject*)>;
    static std::unordered_map<std::string, Binder>& Table();
};

}  // namespace engine
