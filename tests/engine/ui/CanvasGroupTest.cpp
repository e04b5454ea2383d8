/*
 * Checks how a CanvasGroup limits and copies its settings, and how groups along a chain of parents
 * combine. Settings are made on components, then read back either from the group itself or through
 * the static InParents queries, which start at a given object and look upwards.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CanvasGroupTest : public zumzum::test::EngineTest {};

TEST_F(CanvasGroupTest, AlphaIsHeldWithinZeroToOne) {
    struct Case {
        float set, stored;
    };
    // Values outside the range land on the nearer end: -0.5 becomes 0 and 2 becomes 1.
    const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    auto* group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    for (const Case& c : cases) {
        group->SetAlpha(c.set);
        EXPECT_EQ(group->alpha(), c.stored) << c.set;
    }
}

TEST_F(CanvasGroupTest, InstancedCopyKeepsItsSettings) {
    GameObject* original = GameObject::Create("Panel");
    auto* group = original->AddComponent<CanvasGroup>();
    // Both values differ from a fresh group's 1 and true, so a copy left at its defaults fails.
    group->SetAlpha(0.25f);
    group->SetBlocksRaycasts(false);
    auto* copy = GameObject::Instantiate(*original)->GetComponent<CanvasGroup>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->alpha(), 0.25f);
    EXPECT_FALSE(copy->blocksRaycasts());
}

TEST_F(CanvasGroupTest, GroupsRuleEverythingBelowThem) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* row = GameObject::Create("Row", panel->transform());
    GameObject* icon = GameObject::Create("Icon", row->transform());
    auto* outer = panel->AddComponent<CanvasGroup>();
    auto* inner = row->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // The icon has no group of its own and takes 0.5 * 0.5 from the two above it; the panel takes
    // only its own 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInParents(*icon), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInParents(*panel), 0.5f);

    EXPECT_TRUE(CanvasGroup::BlocksRaycastsInParents(*icon));
    outer->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsInParents(*icon)) << "an outer group switches off what it holds";
    inner->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InteractableInParents(*icon));
    EXPECT_TRUE(CanvasGroup::InteractableInParents(*panel));

    // Alpha and flags stay as set above, so the neutral results below come from disabling alone.
    inner->SetEnabled(false);
    outer->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInParents(*icon), 1) << "disabled groups do not count";
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsInParents(*icon));
    EXPECT_TRUE(CanvasGroup::InteractableInParents(*icon));
}

}  // namespace
}  // namespace engine
