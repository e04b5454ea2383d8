/*
 * Describes the collider and body types to the component registry, tying template field names to
 * setters, so a field's value gets the setter's own handling instead of being written straight to
 * a member.
 */
#include "engine/physics/PhysicsComponentRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
/// A template field passed to a setter of the component.
template <class T, class C, class V>
void Set(ComponentTypeBuilder<T>& type, const std::string& name, void (C::*setter)(V)) {
    // V is deduced from the setter's parameter, and C may be a base of T, as with SetOffset on a
    // box. The lambda copies the member pointer, so it does not depend on this call's arguments.
    type.template Setter<V>(name, [setter](T& component, const V& value) { (component.*setter)(value); });
}

template <class T>
void ColliderFields(ComponentTypeBuilder<T> type) {
    Set(type, "m_Offset", &Collider2D::SetOffset);
    Set(type, "m_IsTrigger", &Collider2D::SetIsTrigger);
    Set(type, "m_Enabled", &Behaviour::SetEnabled);
}
}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    auto box = registry.Register<BoxCollider2D>("BoxCollider2D");
    ColliderFields(box);
    Set(box, "m_Size", &BoxCollider2D::SetSize);
    Set(box, "m_EdgeRadius", &BoxCollider2D::SetEdgeRadius);
    auto circle = registry.Register<CircleCollider2D>("CircleCollider2D");
    ColliderFields(circle);
    Set(circle, "m_Radius", &CircleCollider2D::SetRadius);
    auto body = registry.Register<Rigidbody2D>("Rigidbody2D");
    Set(body, "m_Mass", &Rigidbody2D::SetMass);
    Set(body, "m_Velocity", &Rigidbody2D::SetVelocity);
}

}  // namespace engine
