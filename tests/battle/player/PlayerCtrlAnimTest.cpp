// The avatar's animation queue (requests of one frame coalesce), its run to the next launch point, and the
// shipped avatar template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AvatarFixture.h"
#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/Transform.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum::test {
namespace {

using Names = std::vector<std::string>;

// The name is wrapped in a std::string so that the payload is not posted as a const char pointer.
// Going through the bus also tests the avatar's own subscription.
void PostAnim(const char* name) {
    GEM::instance()->OnEvent(GameEventEnum::ChangePlayerAnim, std::string(name));
}

TEST_F(AvatarTest, ThreeRequestsInOneFramePlayTheFirstAtItsEndAndTheLastOneFrameLater) {
    PostAnim("attackready");
    PostAnim("idle");
    PostAnim("run_L");
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "idle") << "nothing plays before the frame's end";
    Names played;
    // The third frame has no request left to play, so it shows that run_L stays and idle does not
    // turn up late.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        played.push_back(body->GetCurrentAnimatorStateInfo(0).name);
    }
    EXPECT_EQ(played, (Names{"attackready", "run_L", "run_L"})) << "idle is dropped";
    EXPECT_EQ(arms->GetCurrentAnimatorStateInfo(0).name, "run_L");
    // An id of 0 means no routine is running, the state from which the next request has to start
    // one.
    EXPECT_EQ(avatar->fibrel.id(), 0u) << "the queue's routine ended";

    PostAnim("hit");
    Frames(1);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "hit") << "a later request starts the queue again";
}

// The avatar goes inactive with attackready still waiting. The first request in a queue plays
// first, so a leftover attackready would appear here in place of run_L.
TEST_F(AvatarTest, SwitchingTheAvatarOffAndOnRestartsItsQueue) {
    PostAnim("attackready");
    avatar->gameObject()->SetActive(false);
    Frames(1);
    avatar->gameObject()->SetActive(true);
    PostAnim("run_L");
    Frames(1);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "run_L");
}

TEST_F(AvatarTest, TheAvatarRunsToTheScaledPointAndThenIdles) {
    // The fixture's body has no run_R clip, and the run to the right needs one.
    body->clips.push_back(Clip("run_R", 0.5f));
    const float speed = GameData::gameConfig()->PlayerMoveSpeed;
    // The run time below divides by this speed.
    ASSERT_GT(speed, 0);
    // The odd height is there to show that the run changes x and leaves y at -30.
    avatar->transform()->SetLocalPosition({0, -30, 0});
    avatar->SetPlayMove(10);
    // SetPlayMove takes an unscaled x, and the avatar ends at that value times SceneScale.
    const float target = GameData::SceneScale * 10;
    Frames(1);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "run_R");
    const float seconds = target / speed;
    // Frames are a sixtieth of a second, so 30 per second of run time is half the way: a run of 2
    // s takes 120 frames and is checked after 60.
    Frames(static_cast<int>(seconds * 30));
    EXPECT_NEAR(avatar->transform()->localPosition().x, target / 2, target * 0.05f) << "an even pace";
    // The three extra frames cover the fraction lost in each cast to int and the frame already
    // spent on starting.
    Frames(static_cast<int>(seconds * 30) + 3);
    EXPECT_FLOAT_EQ(avatar->transform()->localPosition().x, target);
    EXPECT_FLOAT_EQ(avatar->transform()->localPosition().y, -30);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "idle");

    // The avatar already stands at this point, so the distance is zero. Only a target further
    // right picks run_R.
    avatar->SetPlayMove(10);
    Frames(1);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "run_L") << "no distance runs left";
}

TEST_F(AvatarTest, TheShippedAvatarHasEveryAnimationAndBindsItsParts) {
    engine::GameObject* shipped = CommonFunction::InstanceStamplet("Player", nullptr, false);
    ASSERT_NE(shipped, nullptr);
    auto* ctrl = shipped->GetComponent<PlayerCtrl>();
    ASSERT_NE(ctrl, nullptr);
    // The fixture's avatar is still alive here, so this also shows that the newer one takes over
    // Current.
    EXPECT_EQ(PlayerCtrl::Current(), ctrl) << "the avatar made last";
    EXPECT_TRUE(ctrl->buttomAtkPoint && ctrl->remoteAtkPoint && ctrl->playerHpLabel && ctrl->playerHpPro);
    EXPECT_TRUE(ctrl->healthEffect1 && ctrl->healthEffect2 && ctrl->effectGetSkll);
    // Both checks are ASSERTs because the loop below uses the first animator.
    ASSERT_EQ(ctrl->_animator.size(), 1u);
    ASSERT_TRUE(ctrl->_animator[0]);
    for (std::string_view name :
         {GameData::playerInAnim, GameData::playerAtkAnim, GameData::playerAtkEndAnim,
          GameData::playerHitAnim, GameData::playerDieAnim, GameData::playerLevelAnim,
          GameData::playerRunRAnim, GameData::playerRunLAnim, GameData::playerIdleAnim,
          GameData::playerWinAnim, GameData::playerWinIdleAnim})
        EXPECT_NE(ctrl->_animator[0]->FindClip(name), nullptr) << name;
    // TearDown destroys only the fixture's own avatar, so this one has to be removed here.
    engine::Object::Destroy(shipped);
}

}  // namespace
}  // namespace zumzum::test
