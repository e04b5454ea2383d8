/*
 * Puts a collider on a fresh game object for physics tests and returns the collider, through which
 * a test reaches the object. Layer and transform are set before the component is added, the
 * collider's own shape after it.
 */
#pragma once
// Test helpers: colliders placed on fresh objects.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace zumzum::test {

// An unnamed field gives a 1 by 1 unrotated box on layer 0 without rounding, so a test writes just
// what differs.
struct BoxPlacement {
    engine::Vector2 position;
    engine::Vector2 size{1, 1};
    int layer = 0;
    float edgeRadius = 0;
    // Applied about z, which turns the box within the 2D plane.
    float angle = 0;
};

inline engine::BoxCollider2D* MakeBox(const std::string& name, const BoxPlacement& placement) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(placement.layer);
    go->transform()->SetPosition(placement.position);
    go->transform()->SetLocalEulerAngles({0, 0, placement.angle});
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(placement.size);
    box->SetEdgeRadius(placement.edgeRadius);
    return box;
}

inline engine::CircleCollider2D* MakeCircle(const std::string& name, engine::Vector2 position, float radius,
                                            int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
}

}  // namespace zumzum::test
