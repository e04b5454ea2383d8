#pragma once
// Makes the physics components known to object templates: "BoxCollider2D" (m_Offset, m_Size, m_EdgeRadius,
// m_IsTrigger, m_Enabled), "CircleCollider2D" (m_Offset, m_Radius, m_IsTrigger, m_Enabled) and
// "Rigidbody2D" (m_Mass, m_Velocity). A node's layer is its "layer" number.
namespace engine {

/// Registers the physics component types and their template fields; calling it again changes nothing.
void RegisterPhysicsComponents();

}  // namespace engine
