#pragma once
// Mirrors its object's life onto a follower: activated with it, deactivated with it, destroyed with it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace zumzum {

class ChangeLayerState : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> m_follow;

    void SetFollow(engine::GameObject* follower) { m_follow = follower; }

  protected:
    void OnEnable() override {
        if (engine::GameObject* follower = m_follow.Get()) follower->SetActive(true);
    }
    void OnDisable() override {
        if (engine::GameObject* follower = m_follow.Get()) follower->SetActive(false);
    }
    void OnDestroy() override {
        if (engine::GameObject* follower = m_follow.Get()) Destroy(follower);
    }
};

}  // namespace zumzum
