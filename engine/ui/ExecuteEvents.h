#pragma once
// Delivery of pointer events to handler components. Only enabled behaviours on active objects (or plain
// components on active objects) take events; each call runs in its own exception boundary.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
  public:
    template <class H>
    using Method = void (H::*)(const PointerEventData&);

    /// The nearest object from go upward with a component taking H; null when none (or go is null).
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* at = go; at; at = Parent(at))
            for (const auto& c : at->components())
                if (Takes<H>(c.get())) return at;
        return nullptr;
    }

    /// Calls method on every component of go taking H; returns whether there was one.
    template <class H>
    static bool Execute(GameObject* go, Method<H> method, const PointerEventData& data, const char* hook) {
        if (go == nullptr) return false;
        std::vector<Component*> takers;
        for (const auto& c : go->components())
            if (Takes<H>(c.get())) takers.push_back(c.get());
        for (Component* c : takers) {
            // An earlier handler may have switched this one off.
            if (!Takes<H>(c)) continue;
            World::SafeCall(go, hook, [&] { (dynamic_cast<H*>(c)->*method)(data); });
        }
        return !takers.empty();
    }

    /// Executes on the nearest object from go upward that takes H; returns that object, or null.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, Method<H> method, const PointerEventData& data,
                                        const char* hook) {
        GameObject* handler = GetEventHandler<H>(go);
        Execute<H>(handler, method, data, hook);
        return handler;
    }

  private:
    static GameObject* Parent(GameObject* go) {
        Transform* p = go->transform()->parent();
        return p ? p->gameObject() : nullptr;
    }
    template <class H>
    static bool Takes(Component* c) {
        if (dynamic_cast<H*>(c) == nullptr) return false;
        if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
        return c->gameObject()->activeInHierarchy();
    }
};

}  // namespace engine
