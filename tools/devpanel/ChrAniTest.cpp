/*
 * Turns four keys into animation states and starts the pressed one on the whole animator list.
 */
#include "tools/devpanel/ChrAniTest.h"

#include "engine/ui/Input.h"

namespace zumzum {

void ChrAniTest::Update() {
    using engine::Input;
    using engine::KeyCode;
    // The tests are independent, so keys pressed in the same frame each send their state, in this
    // order.
    if (Input::GetKeyDown(KeyCode::A)) PlayAll("attack");
    if (Input::GetKeyDown(KeyCode::S)) PlayAll("in");
    if (Input::GetKeyDown(KeyCode::D)) PlayAll("run_L");
    if (Input::GetKeyDown(KeyCode::F)) PlayAll("run_R");
}

void ChrAniTest::PlayAll(const char* state) {
    for (const engine::Ref<engine::Animator>& animator : _animator)
        if (engine::Animator* target = animator.Get()) target->Play(state, 0);
}

}  // namespace zumzum
