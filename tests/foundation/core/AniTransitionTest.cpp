/*
 * Steps a panel through its opening, hiding and closing transitions and checks its scale, its
 * alpha and the world scale of a marked child. The fixture builds the panel, each test adds a
 * transition component to it, and Frames then advances the clock in fixed steps so that the values
 * can be worked out by hand. Opening starts as soon as the component is enabled, while hiding and
 * closing wait for a call to Close. The transitions act on the same transform and canvas group, so
 * several tests run one after or during another.
 */
#include "foundation/core/AniTransition.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateInstancer.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/AniTransitionClose.h"
#include "foundation/core/AniTransitionHide.h"
#include "foundation/core/IgnoreTransition.h"
#include "support/EngineTest.h"
#include "ui/UiScreenComponents.h"

namespace zumzum {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Frames of 1/16 s: the 0.2 s transitions land in the fourth frame; opacity moves 5/16 a frame.
constexpr float kFrame = 1.0f / 16.0f;

// A paused game (the transitions count real time) and a panel with a canvas group and a marked child.
class AniTransitionTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With scaled time stopped, a transition that moves at all must be counting real time.
        engine::Time::SetTimeScale(0);
        panel = GameObject::Create("Panel");
        group = panel->AddComponent<engine::CanvasGroup>();
        // The child has local scale 3 under a panel of scale 1, so its world scale starts at 3. It
        // is in place before a test adds a transition, which looks for markers when it opens.
        GameObject* marked = GameObject::Create("Keeper", panel->transform());
        marked->transform()->SetLocalScale({3, 3, 1});
        marked->AddComponent<IgnoreTransition>();
        keeper = marked->transform();
    }
    float Factor() const { return panel->transform()->localScale().x; }

    // A Ref compares equal to null once its object is destroyed, which the closing test relies on.
    // The two raw pointers below belong to the panel and its child, so read them only while the
    // panel exists.
    Ref<GameObject> panel;
    engine::CanvasGroup* group = nullptr;
    engine::Transform* keeper = nullptr;
};

TEST_F(AniTransitionTest, OpensFromSevenTenthsAndHiddenInRealTimeKeepingMarkedChildren) {
    // A scale other than 1 shows the reset: starting from 2 would give 2 * 0.7 = 1.4 instead of
    // 0.7.
    panel->transform()->SetLocalScale({2, 2, 1});
    auto* open = panel->AddComponent<AniTransition>();
    EXPECT_FLOAT_EQ(Factor(), 0.7f) << "the base scale is reset to 1 when enabled";
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_NEAR(keeper->lossyScale().x, 3.0f, 1e-5f) << "already in the frame that opened it";
    EXPECT_FLOAT_EQ(open->speed, 1.5f);
    EXPECT_FLOAT_EQ(open->alphaSpeed, 5.0f);
    EXPECT_TRUE(open->isUp);

    // Each frame adds 1.5 / 16 = 0.09375 to the scale and 5 / 16 = 0.3125 to the alpha. The fourth
    // step would reach 1.075 and 1.25, so both are capped at 1.
    const float factors[] = {0.79375f, 0.8875f, 0.98125f, 1.0f};
    const float alphas[] = {0.3125f, 0.625f, 0.9375f, 1.0f};
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1, kFrame);
        EXPECT_NEAR(Factor(), factors[frame], 1e-5f) << "frame " << frame;
        EXPECT_FLOAT_EQ(group->alpha(), alphas[frame]) << "frame " << frame;
        EXPECT_NEAR(keeper->lossyScale().x, 3.0f, 1e-5f) << "frame " << frame;
    }
    EXPECT_FALSE(open->isUpdate);
    Frames(3, kFrame);
    ASSERT_NE(panel, nullptr) << "an open transition only idles after landing";
    EXPECT_EQ(Factor(), 1.0f);
    // At panel scale 1 the correction cancels out, so the child must have its recorded local scale
    // back exactly.
    EXPECT_EQ(keeper->localScale(), (Vector3{3, 3, 1}));
}

TEST_F(AniTransitionTest, ReopeningRestartsFromSevenTenthsAndHiddenWithTheFirstRecordedChildScale) {
    auto* open = panel->AddComponent<AniTransition>();
    Frames(2, kFrame);
    // After two frames the panel is at 0.8875 and the child's local scale is about 3 / 0.8875 =
    // 3.38. Recording again on reopening would take that corrected value as the base and leave the
    // child too large.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(Factor(), 0.7f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(open->isUpdate);
    EXPECT_EQ(open->m_baseScales.size(), 1u) << "one entry per marker, recorded once";
    EXPECT_NEAR(keeper->lossyScale().x, 3.0f, 1e-5f) << "the first recorded scale, not the mid-run one";
    Frames(4, kFrame);
    EXPECT_EQ(Factor(), 1.0f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_NEAR(keeper->localScale().x, 3.0f, 1e-5f);
}

TEST_F(AniTransitionTest, HideShrinksFadesThenSwitchesOffAndRemovesItselfOnly) {
    panel->transform()->SetLocalScale({2, 2, 1});
    auto* hide = panel->AddComponent<AniTransitionHide>();
    // The panel goes to 0.7 of its scale over 0.2 s, here from 2 to 1.4.
    hide->Close(1, 0.7f, 0.2f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(group->blocksRaycasts()) << "a hiding panel takes no input";
    Frames(4, kFrame);
    EXPECT_NEAR(Factor(), 1.4f, 1e-5f) << "shrinks the present scale";
    EXPECT_EQ(group->alpha(), 0.0f);
    // The child keeps the world size it had when the hide began, 2 * 3 = 6, and not its local
    // scale of 3 as in an opening.
    EXPECT_NEAR(keeper->lossyScale().x, 6.0f, 1e-5f);
    // The landing frame still shows the panel; switching off takes one more frame.
    ASSERT_TRUE(panel->activeSelf());
    Frames(1, kFrame);
    ASSERT_NE(panel, nullptr) << "the object survives";
    EXPECT_FALSE(panel->activeSelf());
    // Alpha and raycast blocking are put back as the panel goes off, so that it is visible and
    // takes input when next switched on.
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_NEAR(Factor(), 1.4f, 1e-5f) << "still at the shrunken scale";
    Frames(1, kFrame);
    EXPECT_EQ(panel->GetComponent<AniTransitionHide>(), nullptr);
    EXPECT_NE(panel->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(AniTransitionTest, HideKeepsAGroupThatBlockedNoRaycastsThatWay) {
    // Set before the hide begins, this tells restoring the earlier value apart from simply setting
    // it to true.
    group->SetBlocksRaycasts(false);
    panel->AddComponent<AniTransitionHide>()->Close(1, 0.7f, 0.2f);
    // Four frames to land, one to switch off and one to remove the component.
    Frames(6, kFrame);
    EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(AniTransitionTest, AnOpenTransitionStartsOverAfterAHide) {
    auto* open = panel->AddComponent<AniTransition>();
    Frames(4, kFrame);
    panel->AddComponent<AniTransitionHide>()->Close(1, 0.7f, 0.2f);
    Frames(6, kFrame);
    ASSERT_FALSE(panel->activeSelf());
    // The hide has already left the scale at 0.7, so the scale alone proves nothing here; the zero
    // alpha and the climb back to 1 show the restart.
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(Factor(), 0.7f);
    EXPECT_EQ(group->alpha(), 0.0f);
    Frames(4, kFrame);
    EXPECT_EQ(Factor(), 1.0f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(open->isUpdate);
}

TEST_F(AniTransitionTest, AClosingStartedDuringTheOpeningStopsIt) {
    panel->AddComponent<AniTransition>();
    // Two frames bring the opening to scale 0.8875 and alpha 0.625, so it is still running when
    // the closing starts.
    Frames(2, kFrame);
    const float openedTo = Factor();
    panel->AddComponent<AniTransitionClose>()->Close(1, 0.7f, 0.2f);
    float lastAlpha = group->alpha(), lastFactor = Factor();
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1, kFrame);
        ASSERT_NE(panel, nullptr);
        // The comparisons are strict because an opening still at work would add its own steps and
        // push the values back up or hold them.
        EXPECT_LT(group->alpha(), lastAlpha) << "frame " << frame << " only fades out";
        EXPECT_LT(Factor(), lastFactor) << "frame " << frame << " only shrinks";
        lastAlpha = group->alpha();
        lastFactor = Factor();
    }
    // The target is 0.8875 * 0.7 = 0.62125, not 0.7 of the full size.
    EXPECT_NEAR(Factor(), openedTo * 0.7f, 1e-5f) << "from where the opening had got to";
    // One frame after landing the closing destroys the whole panel, where a hide would only switch
    // it off.
    Frames(1, kFrame);
    EXPECT_EQ(panel, nullptr);
}

TEST_F(AniTransitionTest, TemplatesCarryTheTransitionsAndMarkers) {
    // The template names its components by string, so their types are registered before it is
    // instantiated.
    RegisterUiScreenComponents();
    std::vector<std::string> errors;
    const auto tpl = nlohmann::json::parse(R"({
      "name": "PanelSample",
      "components": [{"type": "CanvasGroup"}, {"type": "AniTransition"}],
      "children": [{"name": "Title", "components": [{"type": "IgnoreTransition"}, {"type": "AniTransitionHide"}]}]
    })");
    GameObject* go = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(go, nullptr);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.7f) << "opened when the instance came up";
    // The opening found the marker on Title, so the children were already there when the
    // transition was enabled.
    EXPECT_EQ(go->GetComponent<AniTransition>()->ignore.size(), 1u);
    EXPECT_NE(go->transform()->Find("Title")->GetComponent<AniTransitionHide>(), nullptr);
}

}  // namespace
}  // namespace zumzum
