#pragma once
// The board's wall frame: fits each wall's box collider to the wall's rectangle. Nothing calls the fitting
// yet: the scene data sizes the walls as it would.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

class EnvResetBoxCollider : public engine::Behaviour {
  public:
    /// The top wall.
    engine::Ref<engine::Transform> top;
    /// The top wall's local position at the first frame.
    engine::Vector2 startPos;

    /// Every box collider of the frame and below: size the |width| and |height| of its object's rectangle,
    /// offset the rectangle's centre.
    void ResetCollider();

  protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(top); }
};

}  // namespace zumzum
