#pragma once
// A developer's keyboard driver for animated characters that scene data can place: A, S, D and F play the
// states "attack", "in", "run_L" and "run_R" on every animator it holds.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumzum {

class ChrAniTest : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Animator>> _animator;

  protected:
    void Update() override;

  private:
    void PlayAll(const char* state);
};

/// An empty component that scene data can place: it does nothing.
class optimizeTest : public engine::Behaviour {};

}  // namespace zumzum
