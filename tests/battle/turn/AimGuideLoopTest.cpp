// The aim guide the tutorial asks for: shown, it plays its clip over and over until a touch hides it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "foundation/events/GEM.h"
#include "tests/ui/panels/BattleHudFixture.h"

namespace zumzum::test {
namespace {

using AimGuideLoopTest = BattleHudTest;

TEST_F(AimGuideLoopTest, TheShownGuidePlaysItsClipInALoop) {
    ASSERT_NE(ctrl->guideAnim, nullptr);
    GEM::instance()->OnEvent(GameEventEnum::ShowGuideAnim);  // as the tutorial step posts it
    ASSERT_TRUE(ctrl->guideAnim->activeInHierarchy());
    auto* animator = ctrl->guideAnim->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << "the guide is animated";
    const engine::AnimatorStateInfo first = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(first.name, "guideAnim");
    EXPECT_TRUE(first.loop);
    ASSERT_GT(first.length, 0);
    Step(static_cast<int>(first.length * 2.5f / kFrame));
    const engine::AnimatorStateInfo later = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(later.name, "guideAnim") << "still playing after two plays";
    EXPECT_GT(later.normalizedTime, 2.0f);
    ctrl->IsShowGuideAnim(false);
    EXPECT_FALSE(ctrl->guideAnim->activeInHierarchy());
}

}  // namespace
}  // namespace zumzum::test
