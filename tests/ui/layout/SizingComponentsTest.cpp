// The sizing components read the design canvas of the screen they start on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/layout/BGLimitFull.h"
#include "ui/layout/CanvasFullScreen.h"
#include "ui/layout/ChangeLayerState.h"
#include "ui/layout/MyLayer.h"
#include "ui/layout/OGUISize.h"
#include "ui/layout/ScrollViewSize.h"
#include "ui/layout/SizeDeltaFull.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Sets a design canvas of 1440 x 1920 and checks the components that take a size or position from
// it, from a list of rects or from another rect. Most tests build the objects, run one frame and
// then read the results, since the sizing happens at the first frame. The last test needs no
// canvas size and follows activation and destruction instead. The canvas metrics are static, so
// tear-down resets them for whatever test runs next.
class SizingComponentsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        CanvasWidth::width = 1440;
        CanvasWidth::height = 1920;
    }
    void TearDown() override {
        CanvasWidth::ResetMetrics();
        EngineTest::TearDown();
    }
    static RectTransform* Rect(Vector2 size, GameObject* parent = nullptr) {
        auto* rect = GameObject::CreateWith<RectTransform>("Rect", parent ? parent->transform() : nullptr)
                         ->GetComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    // Adds the component to the rect's own object and points it at that rect. Setting the field
    // after AddComponent is early enough, because the sizing waits for the first frame.
    template <class C>
    static C* On(RectTransform* rect) {
        auto* component = rect->gameObject()->AddComponent<C>();
        component->m_rectTransform = rect;
        return component;
    }
};

TEST_F(SizingComponentsTest, FullScreenSizesFollowTheDesignCanvasAtTheFirstFrame) {
    RectTransform* full = Rect({10, 10});
    On<CanvasFullScreen>(full);
    struct Case {
        SizeDeltaFullType type;
        Vector2 size;
    };
    // The offset of (-10, -20) is added to the canvas size on the chosen axes: 1440 - 10 = 1430
    // and 1920 - 20 = 1900. An axis that is not chosen keeps its own 100 or 50, without the
    // offset.
    const Case cases[] = {{SizeDeltaFullType::Width, {1430, 50}},
                          {SizeDeltaFullType::Height, {100, 1900}},
                          {SizeDeltaFullType::All, {1430, 1900}}};
    std::vector<RectTransform*> sized;
    for (const Case& c : cases) {
        RectTransform* rect = Rect({100, 50});
        auto* fit = On<SizeDeltaFull>(rect);
        fit->m_type = c.type;
        fit->m_Offset = {-10, -20};
        sized.push_back(rect);
    }
    EXPECT_EQ(full->sizeDelta(), (Vector2{10, 10})) << "not before the first frame";
    Frames(1);
    EXPECT_EQ(full->sizeDelta(), (Vector2{1440, 1920}));
    for (size_t i = 0; i < sized.size(); ++i)
        EXPECT_EQ(sized[i]->sizeDelta(), cases[i].size) << static_cast<int>(cases[i].type);
}

TEST_F(SizingComponentsTest, ABackgroundOnlyGrowsToCoverTheCanvasKeepingItsAspect) {
    struct Case {
        Vector2 from, to;
    };
    // The first case grows by 1920 / 960 = 2, which also covers the width of 1440. The second
    // grows by 1440 / 1000 = 1.44, so its height becomes 2880.
    const Case cases[] = {
        {{960, 960}, {1920, 1920}},    // shorter than the canvas: takes its height
        {{1000, 2000}, {1440, 2880}},  // tall enough but narrower: takes its width
        {{2000, 2000}, {2000, 2000}},  // already covers: unchanged
        {{0, 0}, {0, 0}},              // no size, no aspect: unchanged
    };
    std::vector<RectTransform*> rects;
    for (const Case& c : cases) {
        rects.push_back(Rect(c.from));
        On<BGLimitFull>(rects.back());
    }
    Frames(1);
    for (size_t i = 0; i < rects.size(); ++i)
        EXPECT_EQ(rects[i]->sizeDelta(), cases[i].to) << i;
}

TEST_F(SizingComponentsTest, PagesSitACanvasWidthApartAndSizesFollowTheirSources) {
    GameObject* pager = GameObject::Create("Pager");
    for (int i = 0; i < 3; ++i)
        GameObject::Create("Page", pager->transform());
    // Added once the three pages exist. Page i belongs at i * 1440, which puts the last one at
    // 2880.
    pager->AddComponent<MyLayer>();

    RectTransform* content = Rect({5, 300});
    auto* sum = On<ScrollViewSize>(content);
    RectTransform* hidden = Rect({70, 10});
    hidden->gameObject()->SetActive(false);
    // The widths add up to 100 + 40 = 140; counting the inactive 70 would give 210. The content's
    // height of 300 is left alone.
    sum->m_sizeList = {Rect({100, 10}), hidden, Rect({40, 10})};

    RectTransform* source = Rect({200, 80});
    auto* follow = source->gameObject()->AddComponent<OGUISize>();
    RectTransform* target = Rect({1, 1});
    // Here the component sits on the source and m_rectTransform names a different rect to be
    // sized, so the On helper does not fit. The target becomes 200 + 10 by 80 - 10.
    follow->m_rectTransform = target;
    follow->m_xy = {10, -10};
    Frames(1);
    EXPECT_FLOAT_EQ(pager->transform()->GetChild(2)->localPosition().x, 2880);
    EXPECT_EQ(content->sizeDelta(), (Vector2{140, 300})) << "inactive members do not count";
    EXPECT_EQ(target->sizeDelta(), (Vector2{210, 70}));
}

TEST_F(SizingComponentsTest, AFollowerIsShownHiddenAndDestroyedWithItsLeader) {
    GameObject* leader = GameObject::Create("Leader");
    GameObject* follower = GameObject::Create("Follower");
    leader->SetActive(false);
    leader->AddComponent<ChangeLayerState>()->SetFollow(follower);
    // Hidden by hand after the link is made, so that its showing below can come from the leader's
    // activation alone.
    follower->SetActive(false);
    leader->SetActive(true);
    EXPECT_TRUE(follower->activeSelf());
    leader->SetActive(false);
    EXPECT_FALSE(follower->activeSelf());
    // A Ref compares equal to null once its object is destroyed; the raw pointer would go on
    // holding the old address.
    engine::Ref<GameObject> kept = follower;
    engine::Object::Destroy(leader);
    Frames(1);
    EXPECT_EQ(kept, nullptr);
}

}  // namespace
}  // namespace zumzum::test
