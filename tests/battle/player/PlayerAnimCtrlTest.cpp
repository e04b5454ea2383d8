// The small animation relay: its animators start on the win idle at its first frame and play together.
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "battle/player/PlayerAnimCtrl.h"

namespace zumzum::test {
namespace {

TEST_F(AvatarTest, TheRelayStartsItsAnimatorsOnTheWinIdleAndPlaysThemTogether) {
    body->clips.push_back(Clip("winidle", 1.0f));
    arms->clips.push_back(Clip("winidle", 1.0f));
    auto* relay = engine::GameObject::Create("relay")->AddComponent<PlayerAnimCtrl>();
    relay->_animator = {body, arms};
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "idle") << "not before its first frame";
    Frames(1);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "winidle");
    EXPECT_EQ(arms->GetCurrentAnimatorStateInfo(0).name, "winidle");
    relay->PlayAnim("run_L");
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "run_L");
    EXPECT_EQ(arms->GetCurrentAnimatorStateInfo(0).name, "run_L");
}

}  // namespace
}  // namespace zumzum::test
