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
    group->SetAlpha(0.25f);
    group->SetBlocksRaycasts(false);
    auto* copy = GameObject::Instantiate(*original)->GetComponent<CanvasGroup>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->alpha(), 0.25f);
    EXPECT_FALSE(copy->blocksRaycasts());
}

}  // namespace
}  // namespace engine
