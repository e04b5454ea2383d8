#pragma once
// Cancels a target's turning: every frame its own local euler angles are the target's, negated.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

class InverseRotate : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> m_target;

  protected:
    void Update() override {
        if (const engine::Transform* target = m_target.Get())
            transform()->SetLocalEulerAngles(-target->localEulerAngles());
    }
};

}  // namespace zumzum
