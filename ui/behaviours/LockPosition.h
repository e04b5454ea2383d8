#pragma once
// Keeps its local y at a target's local y, every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

class LockPosition : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> m_target;

  protected:
    void Update() override {
        const engine::Transform* target = m_target.Get();
        if (target == nullptr) return;
        engine::Vector3 position = transform()->localPosition();
        position.y = target->localPosition().y;
        transform()->SetLocalPosition(position);
    }
};

}  // namespace zumzum
