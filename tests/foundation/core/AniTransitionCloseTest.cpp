/*
 * Drives the closing transition frame by frame and checks scale, opacity and lifetime at each
 * step. Close makes the panel opaque and stops its raycasts; the frames that follow move a scale
 * factor from one value to another while the opacity falls to 0. Children marked with
 * IgnoreTransition are divided by the same factor, which cancels the panel's scaling. The panel is
 * destroyed one frame after the factor lands, so the final state can be read for one frame.
 */
#include "foundation/core/AniTransitionClose.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/IgnoreTransition.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Frames of 1/16 s and a duration of 1/4 s keep every step exact in binary floating point.
constexpr float kFrame = 1.0f / 16.0f;
// Four frames of kFrame make one close, each covering a quarter of the way.
constexpr float kDuration = 0.25f;

class AniTransitionCloseTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Building is kept apart from SetUp because the stepping test needs a new panel after each
        // engine reset.
        BuildPanel();
    }

    // A scaled panel with a canvas group, a marked child, a switched-off marked grandchild and a plain child.
    void BuildPanel() {
        engine::Time::SetTimeScale(0);  // the transition counts real time, so a paused game still closes
        panel = GameObject::Create("Panel");
        panel->transform()->SetLocalScale({2, 2, 1});
        group = panel->AddComponent<engine::CanvasGroup>();
        // The value 0.4 is neither end of the fade, so an untouched group can be told from one
        // that Close has set to 1.
        group->SetAlpha(0.4f);
        GameObject* marked = GameObject::Create("Keeper", panel->transform());
        marked->transform()->SetLocalScale({3, 3, 1});
        marked->AddComponent<IgnoreTransition>();
        keeper = marked->transform();
        GameObject* row = GameObject::Create("Row", panel->transform());
        GameObject* deepMarked = GameObject::Create("DeepKeeper", row->transform());
        // The grandchild is switched off to show that the search for markers also reaches inactive
        // objects below the first level.
        deepMarked->SetActive(false);
        deepMarked->AddComponent<IgnoreTransition>();
        deepKeeper = deepMarked->transform();
        plain = GameObject::Create("Plain", panel->transform());
        plain->transform()->SetLocalScale({5, 5, 1});
    }

    // The Ref turns null when the panel is destroyed, but the raw pointers below do not. They may
    // be used only while the panel lives.
    Ref<GameObject> panel;
    engine::CanvasGroup* group = nullptr;
    engine::Transform* keeper = nullptr;
    engine::Transform* deepKeeper = nullptr;
    GameObject* plain = nullptr;
};

TEST_F(AniTransitionCloseTest, StepsInRealTimeKeepsMarkedChildrenAndDestroysTheFrameAfterLanding) {
    struct Case {
        float from, to;
        std::vector<float> factors;
    };
    // The factor moves linearly: from 1 to 0.5 the first frame gives 1 - 0.5 / 4 = 0.875, and from
    // 0.5 to 1 it gives 0.5 + 0.5 / 4 = 0.625. The opacity falls the same way in both directions.
    const Case cases[] = {
        {1.0f, 0.5f, {0.875f, 0.75f, 0.625f, 0.5f}},
        {0.5f, 1.0f, {0.625f, 0.75f, 0.875f, 1.0f}},
    };
    const float alphas[] = {0.75f, 0.5f, 0.25f, 0.0f};
    for (const Case& c : cases) {
        // The reset clears the previous panel and the rebuild renews every fixture pointer, so no
        // round reads objects of an earlier one.
        engine::Engine::Reset();
        BuildPanel();
        auto* transition = panel->AddComponent<AniTransitionClose>();
        transition->Close(c.from, c.to, kDuration);
        EXPECT_EQ(group->alpha(), 1.0f) << "Close starts from full opacity";
        EXPECT_FALSE(group->blocksRaycasts()) << "a closing panel takes no input";
        for (size_t frame = 0; frame < c.factors.size(); ++frame) {
            Frames(1, kFrame);
            float f = c.factors[frame];
            ASSERT_NE(panel, nullptr) << "frame " << frame;
            EXPECT_EQ(panel->transform()->localScale(), (Vector3{2, 2, 1} * f)) << "frame " << frame;
            EXPECT_EQ(group->alpha(), alphas[frame]) << "frame " << frame;
            // At a factor of 0.5 the child's own scale becomes 3 / 0.5 = 6.
            EXPECT_EQ(keeper->localScale(), (Vector3{3, 3, 1} / f)) << "frame " << frame;
            EXPECT_EQ(deepKeeper->localScale(), (Vector3{1, 1, 1} / f)) << "switched-off markers too";
            EXPECT_EQ(plain->transform()->localScale(), (Vector3{5, 5, 1}))
                << "unmarked children scale along";
        }
        // On landing the first case gives 2 * 0.5 * 6 = 6 and the second 2 * 1 * 3 = 6, the same
        // as before closing.
        EXPECT_NEAR(keeper->lossyScale().x, 6.0f, 1e-5f) << "the marked child keeps its size on screen";
        Frames(1, kFrame);
        EXPECT_EQ(panel, nullptr) << "destroyed in the frame after the factor landed";
    }
}

TEST_F(AniTransitionCloseTest, WithoutCanvasGroupItStillScalesAndDestroys) {
    engine::Object::Destroy(group);
    // The frame lets the group's destruction finish before the transition is added, so it finds no
    // group.
    Frames(1, kFrame);
    auto* transition = panel->AddComponent<AniTransitionClose>();
    transition->Close(1, 0.5f, kDuration);
    Frames(4, kFrame);
    ASSERT_NE(panel, nullptr);
    // The factor applies to all three axes, so z drops from 1 to 0.5 as well.
    EXPECT_EQ(panel->transform()->localScale(), (Vector3{1, 1, 0.5f}));
    Frames(1, kFrame);
    EXPECT_EQ(panel, nullptr);
}

// With no duration the first frame must reach the end values directly, yet the destruction still
// waits for the frame after.
TEST_F(AniTransitionCloseTest, ZeroDurationLandsInTheFirstFrame) {
    panel->AddComponent<AniTransitionClose>()->Close(1, 0.7f, 0);
    Frames(1, kFrame);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->localScale(), (Vector3{2, 2, 1} * 0.7f));
    EXPECT_EQ(group->alpha(), 0.0f);
    Frames(1, kFrame);
    EXPECT_EQ(panel, nullptr);
}

TEST_F(AniTransitionCloseTest, DoesNothingUntilClosed) {
    panel->AddComponent<AniTransitionClose>();
    // Ten frames are more than twice a full close, so a transition that started by itself would
    // have destroyed the panel by now.
    Frames(10, kFrame);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(group->alpha(), 0.4f);
}

}  // namespace
}  // namespace zumzum
