/*
 * Follows a rising text from setText to its destruction, and checks how one is created from its
 * template. The first fixture builds the object by hand with short times and watches its height
 * frame by frame. The second works with the default built-in resources and a screens object of its
 * own that supplies the parent layer. The motion runs on unscaled time, so frames advance it even
 * at time scale 0.
 */
#include "battle/visual/TextUp.h"

#include <gtest/gtest.h>

#include "battle/BattleScreens.h"
#include "battle/visual/SceneAnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentRegistration.h"
#include "foundation/resources/ResourceFixture.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using engine::Vector3;

class TextUpTest : public test::EngineTest {
  protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("TextUp");
        go->transform()->SetLocalPosition({0, -300, 0});
        rising = go->AddComponent<TextUp>();
        rising->fontText = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        rising->等待时间 = 0.5f;
        rising->移动时间 = 1;
        self = go;
    }

    TextUp* rising = nullptr;
    // Turns null once the object is destroyed, so the end can be checked here, where the raw
    // pointer above would dangle.
    engine::Ref<engine::GameObject> self;
};

TEST_F(TextUpTest, ItWaitsRisesSwitchesOffAndIsDestroyedAMomentLater) {
    rising->setText("+25");
    EXPECT_EQ(rising->fontText->text(), "+25");
    struct Case {
        float elapsed;
        float y;
    };
    // The height goes from -300 to 0 during the first 0.5 s, which is 600 a second, and then from
    // 0 to 800 during the following second. At 1 s the second part is half done, hence 400.
    for (Case c : {Case{0.25f, -150}, Case{0.5f, 0}, Case{1, 400}, Case{1.25f, 600}}) {
        while (engine::Time::unscaledTime() < c.elapsed)
            Frames(1, kFrame);
        ASSERT_NE(self, nullptr);
        EXPECT_FLOAT_EQ(self->transform()->localPosition().y, c.y) << "after " << c.elapsed << " s";
        EXPECT_TRUE(self->activeSelf());
    }
    // This frame reaches 1.5 s, the sum of both times, where the object is switched off but still
    // exists.
    Frames(1, kFrame);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->transform()->localPosition(), Vector3(0, 800, 0));
    EXPECT_FALSE(self->activeSelf()) << "off at the top";
    Frames(1, 0.05f);
    EXPECT_NE(self, nullptr) << "0.1 s not yet passed";
    // Brings the time since switching off to 0.11 s, just past the 0.1 s delay.
    Frames(1, 0.06f);
    EXPECT_EQ(self, nullptr);
}

TEST_F(TextUpTest, TheRiseFollowsRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    rising->setText("paused");
    // Four frames are one real second, the point at which the unpaused run also stands at 400.
    Frames(4, kFrame);
    EXPECT_FLOAT_EQ(self->transform()->localPosition().y, 400);
}

// Screens whose rising texts go on one layer.
class RisingTextScreens : public BattleScreens {
  public:
    // Gives TextUp::Create its parent, so a test must set the layer before it creates a text.
    engine::Transform* RisingTextLayer() override { return layer; }
    engine::Transform* layer = nullptr;
};

class TextUpTemplateTest : public test::ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
        engine::RegisterUiComponents();
        RegisterSceneAnimComponents();
        BattleScreens::Use(&screens);
    }
    void TearDown() override {
        // The screens object is a member of this fixture and dies with it, so the shared pointer
        // must be cleared before then.
        BattleScreens::Use(nullptr);
        ResourceTest::TearDown();
    }
    RisingTextScreens screens;
};

TEST_F(TextUpTemplateTest, CreateMakesOneFromTheTemplateOnTheScreensRisingTextLayer) {
    engine::Transform* layer =
        engine::GameObject::CreateWith<engine::RectTransform>("LayerWindowUI")->transform();
    screens.layer = layer;
    test::LogCapture log;
    TextUp* made = TextUp::Create();
    ASSERT_NE(made, nullptr);
    // Creation has to be silent: a single logged line fails the test and is shown as the reason.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
    EXPECT_EQ(made->transform()->parent(), layer);
    ASSERT_NE(made->fontText, nullptr);
    EXPECT_EQ(made->fontText->transform()->parent(), made->transform());
    EXPECT_FLOAT_EQ(made->移动时间, 1);
    EXPECT_FLOAT_EQ(made->等待时间, 1);
    made->setText("Lv.2");
    EXPECT_EQ(made->fontText->text(), "Lv.2");
}

}  // namespace
}  // namespace zumzum
