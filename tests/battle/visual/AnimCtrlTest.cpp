/*
 * Drives the scene-effect controller over hand-built scene objects and checks what is visible at
 * chosen moments. SetUp wires in the graphics, the red bag, the score label and the guide hand;
 * each test then starts an effect, advances fixed frames and looks at active flags, positions and
 * the animation on track 0. Pooled effects are followed through the free count and the active
 * list, which show whether a copy was taken and came back. Most checks run on unscaled time, while
 * the score label follows game time and is tested with the time scale changed.
 */
#include "battle/visual/AnimCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EffectSkeleton.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector3;

class AnimCtrlTest : public test::EngineTest {
  protected:
    // An eighth of a second is exact in binary and divides the quarter-second lengths of the
    // effect skeleton, so an animation ends exactly on a frame and the checks can look one frame
    // before and at its end.
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("AnimCtrl");
        Transform* at = root->transform();
        ctrl = root->AddComponent<AnimCtrl>();
        ctrl->combo = test::AddEffectGraphic("combo", at, false);
        ctrl->allSceneBomb = test::AddEffectGraphic("allSceneBomb", at, false);
        ctrl->propAnim = test::AddEffectGraphic("prop", at, false);
        ctrl->chessBomb9Anim = test::AddEffectGraphic("bomb9", at, false);

        // The test looks up "light" by name, so the child names matter here. The bag's 200 x 300
        // size is the basis of the ratios expected in the red bag tests.
        GameObject* redbag = GameObject::CreateWith<RectTransform>("redbagAnim", at);
        GameObject::CreateWith<RectTransform>("light", redbag->transform());
        bag = static_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>("redbag", redbag->transform())->transform());
        bag->SetSizeDelta({200, 300});
        redbag->SetActive(false);
        ctrl->redbagAnim = redbag->transform();

        ctrl->flyScoreAnimParent = GameObject::Create("scores", at)->transform();
        GameObject* item = GameObject::Create("score", at);
        GameObject::Create("Text", item->transform())->AddComponent<engine::Text>();
        item->transform()->SetLocalPosition({5, 6, 0});
        item->SetActive(false);
        ctrl->flyScoreItem = item;

        GameObject* guide = GameObject::Create("guide", at);
        GameObject::Create("click", guide->transform());
        test::AddEffectGraphic("clickAnim", guide->transform(), false);
        // The guide clip lasts 1 s and is made at 30 frames a second; the guide test needs both
        // numbers to work out how long the hand is shown.
        auto* animator = guide->AddComponent<engine::Animator>();
        animator->clips = {
            std::make_shared<engine::AnimationClip>("idle", 1, std::vector<engine::AnimationEvent>{}),
            std::make_shared<engine::AnimationClip>("guideAnim", 1, std::vector<engine::AnimationEvent>{},
                                                    std::vector<engine::AnimationFrame>{}, false, 30)};
        guide->SetActive(false);
        ctrl->guideAnim = guide;
    }
    void TearDown() override {
        // CellHeight is static and would outlive the test that sets it. The test that logs the
        // start position relies on no cell height being known.
        AnimCtrl::CellHeight = nullptr;
        EngineTest::TearDown();
    }
    /// Frames of kFrame until `seconds` of unscaled time have passed since the test began.
    static void Until(float seconds) {
        // The target is a point in time, not a duration: Until(0.5f) after Until(0.375f) runs one
        // frame, and a time already reached runs none. The small tolerance keeps rounding from
        // adding a frame.
        while (engine::Time::unscaledTime() < seconds - 1e-4f)
            Frames(1, kFrame);
    }
    static std::string Playing(const engine::SkeletonAnimation& graphic) {
        const engine::TrackEntry* entry = graphic.AnimationState()->GetCurrent(0);
        return entry == nullptr ? "" : entry->Animation().name();
    }

    AnimCtrl* ctrl = nullptr;
    RectTransform* bag = nullptr;
};

TEST_F(AnimCtrlTest, TheBannerHidesAtTheEndOfItsFirstLoop) {
    ctrl->PlayComboAnim("combo", true);
    EXPECT_TRUE(ctrl->combo->gameObject()->activeSelf());
    EXPECT_EQ(Playing(*ctrl->combo), "combo");
    Until(0.375f);
    EXPECT_TRUE(ctrl->combo->gameObject()->activeSelf());
    Until(0.5f);
    EXPECT_FALSE(ctrl->combo->gameObject()->activeSelf());
    // Starts at 0.5 s and "bomb" lasts 1 s, so it is still visible at 1.375 s and gone at 1.5 s.
    // The flag differs from the combo call, yet the graphic hides after one pass in both.
    ctrl->PlayAllSceneBombAnim("bomb", false);
    Until(1.375f);
    EXPECT_TRUE(ctrl->allSceneBomb->gameObject()->activeSelf());
    Until(1.5f);
    EXPECT_FALSE(ctrl->allSceneBomb->gameObject()->activeSelf());
}

TEST_F(AnimCtrlTest, PoolsFillOnceWithInactiveCopiesUnderTheirParents) {
    ctrl->InitFlyScorePool();
    // The repeated call must not add copies: the size expected below is that of a single fill.
    ctrl->InitFlyScorePool();
    ctrl->InitPropPool();
    ctrl->InitBomb9Pool();
    ASSERT_EQ(ctrl->m_flyScorePool->size(), AnimCtrl::kFlyScorePoolSize);
    EXPECT_EQ(ctrl->m_propAnimPool->size(), AnimCtrl::kPropPoolSize);
    EXPECT_EQ(ctrl->m_bomb9Pool->size(), AnimCtrl::kBomb9PoolSize);
    GameObject* label = ctrl->m_flyScorePool->m_pools.front().Get();
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(label->transform()->parent(), ctrl->flyScoreAnimParent.Get());
    EXPECT_EQ(label->transform()->localPosition(), Vector3(5, 6, 0)) << "the source's local placement";
    EXPECT_EQ(ctrl->m_propAnimPool->m_pools.front()->transform()->parent(), ctrl->transform());
    ctrl->checkAddPropCount();
    EXPECT_EQ(ctrl->m_propAnimPool->size(), AnimCtrl::kPropPoolSize) << "copies are still free";
}

TEST_F(AnimCtrlTest, AScoreLabelRisesInGameTimeAndTheFullPoolGrowsByOnePerRequest) {
    // Takes every free label without running a frame, so none can come back in between. The two
    // requests after the loop find the pool empty and add one copy each, which makes 32 active
    // labels.
    for (int i = 0; i < AnimCtrl::kFlyScorePoolSize; ++i)
        ctrl->PlayFlyScoreAnim({10, 20, 0}, i);
    EXPECT_EQ(ctrl->m_flyScorePool->size(), 0);
    ctrl->PlayFlyScoreAnim({10, 20, 0}, 120);
    ctrl->PlayFlyScoreAnim({10, 20, 0}, 121);
    ASSERT_EQ(ctrl->m_flyScorePool->GetActiveList().size(), 32u);
    GameObject* last = ctrl->m_flyScorePool->GetActiveList().back().Get();
    EXPECT_EQ(last->transform()->parent(), ctrl->transform()) << "a grown copy sits under the controller";
    EXPECT_TRUE(last->activeSelf());
    EXPECT_EQ(last->transform()->Find("Text")->GetComponent<engine::Text>()->text(), "121");

    engine::Time::SetTimeScale(0);
    Frames(4, kFrame);
    EXPECT_FLOAT_EQ(last->transform()->localPosition().y, 20) << "held while the game is paused";
    // Two frames at double speed are 2 x 0.125 x 2 = 0.5 s of game time. The label rises 60 in 0.8
    // s, so it stands at 20 + 60 x 0.625 = 57.5. Two more frames make 1 s, past the end of the
    // rise, and it rests at 80 until it is put back by the next frame.
    engine::Time::SetTimeScale(2);
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(last->transform()->localPosition().y, 20 + 60 * (0.5f / 0.8f));
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(last->transform()->localPosition().y, 80);
    Frames(1, kFrame);
    EXPECT_FALSE(last->activeSelf());
    EXPECT_EQ(ctrl->m_flyScorePool->size(), 32) << "every label is back";
}

TEST_F(AnimCtrlTest, PropEffectsReturnTheirDurationAndGoBackWhenPlayed) {
    EXPECT_FLOAT_EQ(ctrl->PlayPropBombAnim(), 0.75f);
    GameObject* bomb = ctrl->m_propAnimPool->GetActiveList().back().Get();
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_EQ(Playing(*bomb->GetComponent<engine::SkeletonAnimation>()), "4_3");
    EXPECT_EQ(ctrl->m_propAnimPool->size(), 1);

    // The returned 0.5 s is the flight only. On arrival "1_2" plays for another 0.25 s, so the
    // wheel goes back at 0.75 s, together with the bomb started at the same time.
    EXPECT_FLOAT_EQ(ctrl->PlayPropFlyWheelAnim({30, 40, 0}), 0.5f);
    GameObject* wheel = ctrl->m_propAnimPool->GetActiveList().back().Get();
    EXPECT_EQ(wheel->transform()->localPosition(), Vector3(0, 0, 0));
    Until(0.5f);
    EXPECT_EQ(wheel->transform()->localPosition(), Vector3(30, 40, 0));
    EXPECT_EQ(Playing(*wheel->GetComponent<engine::SkeletonAnimation>()), "1_2");
    Until(0.75f);
    EXPECT_FALSE(bomb->activeSelf());
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_EQ(ctrl->m_propAnimPool->size(), 2);

    ctrl->PlayBomb9Anim({-20, 10, 0});
    GameObject* nine = ctrl->m_bomb9Pool->GetActiveList().back().Get();
    EXPECT_EQ(nine->transform()->localPosition(), Vector3(-20, 10, 0));
    EXPECT_EQ(Playing(*nine->GetComponent<engine::SkeletonAnimation>()), "4_2");
    // The nine-cell effect started at 0.75 s and "4_2" lasts 0.5 s.
    Until(1.25f);
    EXPECT_FALSE(nine->activeSelf());
    EXPECT_EQ(ctrl->m_bomb9Pool->size(), AnimCtrl::kBomb9PoolSize);
}

TEST_F(AnimCtrlTest, TheRainbowLoopsUntilHiddenAndASecondOneReplacesTheFirst) {
    ctrl->PlayRainBowAnim({1, 2, 0});
    engine::SkeletonAnimation* first = ctrl->m_propRainBowAnim.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->localPosition(), Vector3(1, 2, 0));
    Until(0.5f);
    EXPECT_EQ(Playing(*first), "2_2");
    // By now "2_2", 1 s long, has run two and a half times, so a graphic that hid after one pass
    // would already be gone.
    Until(3);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The running rainbow must go back to the pool before a copy is taken. Otherwise the first
    // would keep looping with m_propRainBowAnim no longer pointing to it, and two copies would be
    // out instead of one.
    ctrl->PlayRainBowAnim({3, 4, 0});
    EXPECT_EQ(ctrl->m_propRainBowAnim.Get(), first) << "the first went back and is taken again";
    EXPECT_EQ(first->transform()->localPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(Playing(*first), "2_1");
    EXPECT_EQ(ctrl->m_propAnimPool->size() + 1, AnimCtrl::kPropPoolSize);
    ctrl->HideRainBowAnim();
    EXPECT_EQ(ctrl->m_propRainBowAnim, nullptr);
    EXPECT_EQ(ctrl->m_propAnimPool->size(), AnimCtrl::kPropPoolSize);
}

TEST_F(AnimCtrlTest, TheRedBagFliesOnTheRealClockForItsDistanceThenTurnsItsLight) {
    AnimCtrl::CellHeight = [] { return 100.0f; };
    // With game time stopped, the flight, the light and the callback can only advance on the
    // unscaled clock.
    engine::Time::SetTimeScale(0);
    struct Case {
        float x;
        float flight;
    };
    float begin = 0;
    // The expected flights fit |x| / 500 seconds with a floor of 0.3: 500 gives 1, while 100 would
    // give 0.2 and 0 would give 0, so both take 0.3. Since Until takes points in time, begin
    // carries the start of each case.
    for (Case c : {Case{0, 0.3f}, Case{-500, 1}, Case{100, 0.3f}}) {
        test::LogCapture log;
        int called = 0;
        ctrl->PlayGetRedBagAnim({c.x, 50, 0}, engine::Callback<void()>::FromLambda([&called] { ++called; }));
        Transform* light = ctrl->redbagAnim->Find("light");
        EXPECT_TRUE(ctrl->redbagAnim->gameObject()->activeSelf());
        EXPECT_FALSE(light->gameObject()->activeSelf());
        // The ratio is 300 / 100 = 3 in every pass. If a later pass measured the bag at the 100 it
        // was shrunk to, the ratio would be 1 and the bag would land too small.
        EXPECT_FLOAT_EQ(ctrl->redbagRatio, 3) << "300 high on a 100 cell";
        EXPECT_FLOAT_EQ(bag->sizeDelta().y, 100) << "one cell high";
        EXPECT_FLOAT_EQ(bag->sizeDelta().x, 200.0f / 3);
        // A flight of 0.3 s does not end on a frame boundary, so the position is checked with a
        // margin of one frame on either side.
        Until(begin + c.flight - kFrame);
        EXPECT_NE(ctrl->redbagAnim->localPosition(), Vector3(0, 0, 0)) << c.x;
        Until(begin + c.flight + kFrame);
        EXPECT_EQ(ctrl->redbagAnim->localPosition(), Vector3(0, 0, 0)) << c.x;
        EXPECT_FLOAT_EQ(bag->localScale().x, 3) << "back to its full size";
        EXPECT_TRUE(light->gameObject()->activeSelf());
        EXPECT_TRUE(log.Contains("MoveCallBack"));
        Until(begin + c.flight + 2 * kFrame + AnimCtrl::kRedBagLightTurn);
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(ctrl->redbagAnim->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(light->localEulerAngles().z, 360);
        begin = engine::Time::unscaledTime();
    }
}

TEST_F(AnimCtrlTest, TheRedBagLogsWhereItStarts) {
    test::LogCapture log;
    ctrl->PlayGetRedBagAnim({500, -20.5f, 0}, {});
    EXPECT_TRUE(log.Contains("红包创建位置： (500, -20.5, 0)"));
    // The ratio of -1 stands for "not measured", and the bag must then not be resized. The empty
    // callback is accepted as well.
    EXPECT_FLOAT_EQ(ctrl->redbagRatio, -1) << "no cell height known: not measured";
    EXPECT_FLOAT_EQ(bag->sizeDelta().y, 300) << "the bag keeps its own size";
}

TEST_F(AnimCtrlTest, TheGuideHandPlaysTwiceAndRestartsFromTheBeginning) {
    // The hand's share of a play depends on this rate, so it is set before the guide starts. One
    // play is 0.5 + 0.25 + 0.5 = 1.25 s; the second begins at 1.25 s and ends at 2.5 s, between
    // the last two checks of the run.
    engine::Time::SetTargetFrameRate(60);
    GameObject* guide = ctrl->guideAnim.Get();
    GameObject* click = guide->transform()->Find("click")->gameObject();
    auto* ring = guide->transform()->Find("clickAnim")->GetComponent<engine::SkeletonAnimation>();
    auto* hand = guide->GetComponent<engine::Animator>();
    ctrl->PlayGuideAnim();
    // One play: "dianji" 0.5 s, "guangquan" 0.25 s, the 1 s clip made at 30 frames a second shown at 60: 0.5
    // s.
    EXPECT_TRUE(guide->activeSelf());
    EXPECT_FALSE(click->activeSelf());
    EXPECT_EQ(Playing(*ring), "dianji");
    Until(0.625f);
    EXPECT_EQ(Playing(*ring), "guangquan");
    Until(1);
    EXPECT_TRUE(click->activeSelf());
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_TRUE(hand->GetCurrentAnimatorStateInfo(0).IsName("guideAnim"));
    Until(1.5f);
    EXPECT_FALSE(click->activeSelf());
    EXPECT_EQ(Playing(*ring), "dianji") << "the second play";
    Until(2.375f);
    EXPECT_TRUE(guide->activeSelf());
    Until(2.625f);
    EXPECT_FALSE(guide->activeSelf());

    ctrl->PlayGuideAnim();
    Until(3.5f);
    // Restarted at 3.5 s, 0.875 s into the run begun at 2.625 s. At 4.5 s the new run is in its
    // hand part, from 0.75 to 1.25 s, and shows the click; the old run would be 0.625 s into its
    // second play with the click hidden, so the check tells the two apart.
    ctrl->PlayGuideAnim();
    EXPECT_EQ(Playing(*ring), "dianji") << "restarted";
    Until(4.5f);
    EXPECT_TRUE(click->activeSelf()) << "1 s into the new run";
    ctrl->HideGuideAnim();
    EXPECT_FALSE(guide->activeSelf());
    Until(8);
    EXPECT_FALSE(guide->activeSelf()) << "the routine stopped";
}

}  // namespace
}  // namespace zumzum
