#pragma once
// Plays one animation on a set of animators together (the avatar shown outside the battle); it starts them
// on the win idle.
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumzum {

class PlayerAnimCtrl : public engine::Behaviour {
  public:
    PlayerAnimCtrl() = default;
    PlayerAnimCtrl(const PlayerAnimCtrl& other) = default;

    std::vector<engine::Ref<engine::Animator>> _animator;

    /// Plays animName on layer 0 of each animator.
    void PlayAnim(std::string_view animName);

  protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace zumzum
