#pragma once
// Component types that object templates may name, with the fields a template may set. Registration is
// explicit code (no reflection), so every name a template uses resolves to compiled code or fails at load.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/HandlerRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

/// Where a field is being bound: the template's root (for paths) and the node that holds the component.
struct BindScope {
    GameObject* root = nullptr;
    GameObject* node = nullptr;
    /// A node by path from the root ("a/b"; "" is the root) or, for a bare name, the first descendant of
    /// the node's template root with that name; null when none.
    GameObject* Resolve(const std::string& reference) const;
};

class ComponentType {
  public:
    /// Sets one field from JSON; returns an error text, empty on success.
    using FieldSetter = std::function<std::string(Component&, const nlohmann::json&, const BindScope&)>;
    /// Default binding of a field absent from the template (reference fields bind to a node of their name).
    using FieldDefault = std::function<void(Component&, const BindScope&)>;

    std::string name;
    bool isTransform = false;
    std::function<Component*(GameObject&)> add;
    std::function<GameObject*(std::string, Transform*)> createWithTransform;
    std::unordered_map<std::string, FieldSetter> fields;
    std::unordered_map<std::string, FieldDefault> defaults;
};

template <class T>
class ComponentTypeBuilder;

class ComponentRegistry {
  public:
    static ComponentRegistry& Get();

    /// Registers a component type under a name; chain Field/Setter calls on the result.
    template <class T>
    ComponentTypeBuilder<T> Register(const std::string& name);
    /// Registers a Transform subclass; a template's "transform" block names it with "type".
    template <class T>
    ComponentTypeBuilder<T> RegisterTransform(const std::string& name);

    const ComponentType* Find(const std::string& name) const;

  private:
    ComponentRegistry();
    ComponentType& Slot(const std::string& name);
    std::unordered_map<std::string, std::unique_ptr<ComponentType>> types_;
};

namespace detail {
template <class V>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};
template <class V>
struct IsRefList : std::false_type {};
template <class U>
struct IsRefList<std::vector<Ref<U>>> : std::true_type {};
template <class V>
struct IsCallbackList : std::false_type {};
template <>
struct IsCallbackList<std::vector<Callback<void()>>> : std::true_type {};

template <class U>
U* TargetOn(GameObject* go) {
    if (go == nullptr) return nullptr;
    if constexpr (std::is_same_v<U, GameObject>)
        return go;
    else if constexpr (std::is_same_v<U, Transform>)
        return go->transform();
    else
        return go->GetComponent<U>();
}

template <class V>
std::string ReadField(V& out, const nlohmann::json& j, const BindScope& scope) {
    if constexpr (IsRef<V>::value) {
        using U = typename IsRef<V>::Target;
        if (j.is_null()) {
            out = nullptr;
            return {};
        }
        if (!j.is_string()) return "a reference must be a node path or name";
        GameObject* node = scope.Resolve(j.get<std::string>());
        if (node == nullptr) return "no node '" + j.get<std::string>() + "'";
        U* target = TargetOn<U>(node);
        if (target == nullptr) return "node '" + j.get<std::string>() + "' lacks the referenced component";
        out = target;
        return {};
    } else if constexpr (IsCallbackList<V>::value) {
        if (!j.is_array()) return "a handler list must be an array";
        V handlers;
        for (const auto& entry : j) {
            std::string error;
            auto handler = HandlerRegistry::Resolve(entry, scope.node, scope.root, error);
            if (!error.empty()) return error;
            handlers.push_back(handler);
        }
        out = std::move(handlers);
        return {};
    } else if constexpr (IsRefList<V>::value) {
        if (!j.is_array()) return "a reference list must be an array";
        V refs;
        for (const auto& entry : j) {
            typename V::value_type one;
            if (auto e = ReadField(one, entry, scope); !e.empty()) return e;
            refs.push_back(one);
        }
        out = std::move(refs);
        return {};
    } else {
        return FieldCodec<V>::Read(j, out) ? std::string() : std::string("value of the wrong type");
    }
}
}  // namespace detail

template <class T>
class ComponentTypeBuilder {
  public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    /// A public member set straight from the template.
    template <class V>
    ComponentTypeBuilder& Field(const std::string& name, V T::*member) {
        type_.fields[name] = [member](Component& c, const nlohmann::json& j, const BindScope& scope) {
            return detail::ReadField(static_cast<T&>(c).*member, j, scope);
        };
        if constexpr (detail::IsRef<V>::value) {
            type_.defaults[name] = [member, name](Component& c, const BindScope& scope) {
                if (GameObject* node = scope.Resolve(name))
                    if (auto* target = detail::TargetOn<typename detail::IsRef<V>::Target>(node))
                        static_cast<T&>(c).*member = target;
            };
        }
        return *this;
    }
    /// A value passed to a setter (for state behind accessors).
    template <class V>
    ComponentTypeBuilder& Setter(const std::string& name, std::function<void(T&, const V&)> set) {
        type_.fields[name] = [set](Component& c, const nlohmann::json& j, const BindScope& scope) {
            V value{};
            std::string error = detail::ReadField(value, j, scope);
            if (error.empty()) set(static_cast<T&>(c), value);
            return error;
        };
        return *this;
    }

  private:
    ComponentType& type_;
};

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(const std::string& name) {
    ComponentType& type = Slot(name);
    type.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    return ComponentTypeBuilder<T>(type);
}

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::RegisterTransform(const std::string& name) {
    ComponentType& type = Slot(name);
    type.isTransform = true;
    type.createWithTransform = [](std::string nodeName, Transform* parent) {
        return GameObject::CreateWith<T>(std::move(nodeName), parent);
    };
    return ComponentTypeBuilder<T>(type);
}

}  // namespace engine
