// The top bar's gold count-up, the timed banners, the skill pick the avatar's talent opens at a stage's
// first turn, and the stage background taken from the level row.
#include <gtest/gtest.h>

#include <string>

#include "SkillConfigInfo.gen.h"
#include "battle/drops/StageDropManager.h"
#include "battle/player/PlayerCtrl.h"
#include "battle/turn/TurnFixture.h"
#include "data/player/Data.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/FindObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/resources/BuiltInResources.h"
#include "support/LogCapture.h"
#include "ui/panels/PanelSelectSkill.h"

namespace zumzum::test {
namespace {

// Builds just the labels, banners or images a test needs under the controller, assigns them to its
// fields, then posts events or calls the controller and reads the widgets back. Tests that post
// events call InitEvent() first, as that is what connects the handlers. Gold and banner timing is
// checked by stepping the clock to either side of the expected end. The skill pick and the
// background depend on player data, which is set before the stage is entered or the picture is
// shown.
engine::GameObject* Child(const char* name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::Text* Label(const char* name, engine::Transform* parent) {
    return Child(name, parent)->AddComponent<engine::Text>();
}

class TopBarTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        // The config is shared beyond this test, so its two tween values are saved here and
        // restored in TearDown(). Fixed values keep the timings below independent of the shipped
        // ones.
        savedGold = {config->goldTweenNumberTime, config->goldScale};
        config->goldTweenNumberTime = kCountSeconds;
        config->goldScale = kPulseScale;
        // The label gets a parent of its own because the pulse scales the parent, not the text.
        goldParent = Child("gold", ctrl->transform())->transform();
        ctrl->gold_text = Label("gold_text", goldParent);
    }
    void TearDown() override {
        config->goldTweenNumberTime = savedGold[0];
        config->goldScale = savedGold[1];
        TurnTest::TearDown();
    }
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kPulseScale = 1.5f;
    std::array<float, 2> savedGold{};
    engine::Transform* goldParent = nullptr;
};

TEST_F(TopBarTest, APickUpCountsTheGoldUpFromTheOldValueToTheTotalWhileTheLabelPulses) {
    ctrl->InitEvent();
    StageDropManager::instance()->totalDropGold = 120;
    // The event carries the value to count from, 20; the value to count to is the drop manager's
    // total, 120, so the total has to be set before the post.
    GEM::instance()->OnEvent(GameEventEnum::PickUpFinished, 20);
    EXPECT_EQ(ctrl->gold_text->text(), "20") << "the old value at once";

    Seconds(kCountSeconds * 0.5f);
    // Only the range is checked, as the exact number halfway depends on the easing and the frame
    // step.
    const int halfway = std::stoi(ctrl->gold_text->text());
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 120);
    EXPECT_NEAR(goldParent->localScale().x, kPulseScale, 0.05f) << "the pulse peaks at half the count";

    // 0.5 + 0.6 = 1.1 count lengths, just past the end, where both text and scale must have
    // settled exactly.
    Seconds(kCountSeconds * 0.6f);
    EXPECT_EQ(ctrl->gold_text->text(), "120");
    EXPECT_FLOAT_EQ(goldParent->localScale().x, 1.0f);
}

TEST_F(TopBarTest, ANewCountUpRestartsThePulseFromItsRestingScale) {
    ctrl->InitEvent();
    StageDropManager::instance()->totalDropGold = 50;
    GEM::instance()->OnEvent(GameEventEnum::PickUpFinished, 0);
    // Stops partway through the first pulse, while the parent is enlarged. If the second pulse
    // took that scale as its resting one, it would end above 1.
    Seconds(kCountSeconds * 0.4f);
    StageDropManager::instance()->totalDropGold = 80;
    GEM::instance()->OnEvent(GameEventEnum::PickUpFinished, 50);
    EXPECT_EQ(ctrl->gold_text->text(), "50");
    Seconds(kCountSeconds * 1.1f);
    EXPECT_EQ(ctrl->gold_text->text(), "80");
    EXPECT_FLOAT_EQ(goldParent->localScale().x, 1.0f) << "the two pulses never stack above 1";
}

TEST_F(TopBarTest, AStageResetStopsARunningCountAndShowsNoGold) {
    StageDropManager::instance()->totalDropGold = 80;
    ctrl->UpdateTopBar(35);
    Seconds(kCountSeconds * 0.3f);
    ctrl->ResetData();
    // A full count length passes after the reset, time enough for a surviving count to overwrite
    // the 0 on its way to 80.
    Seconds(kCountSeconds);
    EXPECT_EQ(ctrl->gold_text->text(), "0");
}

TEST_F(TopBarTest, TheTopBarSitsUnderTheCanvasTopEdge) {
    auto* bar = static_cast<engine::RectTransform*>(Child("topbar", ctrl->transform())->transform());
    bar->SetSizeDelta({1080, 120});
    ctrl->topbar = bar;
    ctrl->SafaAreaTopBar();
    // On a canvas 1920 high the top edge is 960 above the centre; half of the bar's 120 is 60, so
    // its centre lands at 900.
    EXPECT_EQ(bar->localPosition(), (engine::Vector3{0, 900, 0}));
}

// The banner is a pointer to a GameCtrl member, so one test body can fill and watch a different
// field for each case.
struct BannerCase {
    const char* what;
    engine::Ref<engine::GameObject> GameCtrl::*banner;
    GameEventEnum event;
};

class BannerTest : public TopBarTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, TheBannerShowsForOneSecond) {
    const BannerCase& c = GetParam();
    engine::GameObject* banner = Child(c.what, ctrl->transform());
    // Hidden first, so that being active later can only come from the event.
    banner->SetActive(false);
    ctrl->*c.banner = banner;
    ctrl->InitEvent();
    SkillConfigInfo* skill = SkillConfigInfo::GetInfoById(1);
    ASSERT_NE(skill, nullptr);
    // The two events differ in payload: the skill pick is posted with its skill row, the boss
    // warning with no argument.
    if (c.event == GameEventEnum::SelectSkill)
        GEM::instance()->OnEvent(c.event, skill);
    else
        GEM::instance()->OnEvent(c.event);
    EXPECT_TRUE(banner->activeSelf());
    Seconds(GameCtrl::kBannerSeconds - 0.1f);
    EXPECT_TRUE(banner->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(banner->activeSelf());
}

// Here the description doubles as the test name, so it must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Banners, BannerTest,
    ::testing::Values(BannerCase{"bossShowTips", &GameCtrl::bossShowTips, GameEventEnum::ShowBossWaring},
                      BannerCase{"SelectSkillTips", &GameCtrl::SelectSkillTips, GameEventEnum::SelectSkill}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TopBarTest, ThePickedSkillBannerNamesAndDescribesTheSkill) {
    engine::GameObject* banner = Child("SelectSkillTips", ctrl->transform());
    ctrl->SelectSkillTips = banner;
    ctrl->skillNameLabel = Label("skillNameLabel", banner->transform());
    ctrl->skillDesLabel = Label("skillDesLabel", banner->transform());
    ctrl->InitEvent();
    SkillConfigInfo* skill = SkillConfigInfo::GetInfoById(1);
    ASSERT_NE(skill, nullptr);
    GEM::instance()->OnEvent(GameEventEnum::SelectSkill, skill);
    EXPECT_EQ(ctrl->skillNameLabel->text(), skill->m_Name);
    EXPECT_EQ(ctrl->skillDesLabel->text(), skill->m_Description);
    // The event does more than show the banner: the skill also joins the owned skills, and exactly
    // once.
    EXPECT_EQ(SkillSystem::Instance()->SkillIDs(), std::vector<int>{skill->m_Id});
}

class StartSkillTest : public TurnTest, public ::testing::WithParamInterface<bool> {
  protected:
    static size_t OpenPicks() { return engine::FindObjectsOfType<PanelSelectSkill>().size(); }
};

TEST_P(StartSkillTest, TheTalentOpensOnePickAtTheFirstTurnOnce) {
    const bool talent = GetParam();
    Data::Instance()->SetisFristSelectSkill(false);
    // The avatar has to exist with its talent flag set before Enter(), because the first turn
    // start reads the flag and clears it.
    PlayerCtrl* avatar = engine::GameObject::Create("Player")->AddComponent<PlayerCtrl>();
    avatar->Player().startSkill = talent;
    auto layout = Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})});
    Enter(layout);
    ASSERT_EQ(OpenPicks(), talent ? 1u : 0u);
    EXPECT_FALSE(avatar->Player().startSkill) << "used up";
    if (!talent) return;
    EXPECT_EQ(engine::FindObjectOfType<PanelSelectSkill>()->showCount, 0) << "one pick, no more after it";

    // Closes the pick by hand: the panel is destroyed, time is set to normal speed and a frame
    // passes. The later count of 0 therefore needs the old panel gone as well as no new one
    // opened.
    engine::Object::Destroy(engine::FindObjectOfType<PanelSelectSkill>()->gameObject());
    engine::Time::SetTimeScale(1);
    Frames(1);
    ctrl->ResetData();
    // The same layout is started again, so the spent talent flag is what keeps the second first
    // turn from offering a pick.
    ASSERT_TRUE(Start(layout).has_value());
    Seconds(0.1f);
    EXPECT_EQ(OpenPicks(), 0u) << "the stage's reload gives no second pick";
}

INSTANTIATE_TEST_SUITE_P(Talent, StartSkillTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "owned" : "not_owned"; });

struct BackgroundCase {
    int stage;
    const char* picture;
};

class StageBackgroundTest : public TurnTest, public ::testing::WithParamInterface<BackgroundCase> {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
        ctrl->sceneImage = Child("background", ctrl->transform())->AddComponent<engine::Image>();
    }
};

TEST_P(StageBackgroundTest, TheBackgroundIsTheLevelRowsPicture) {
    Data::Instance()->HomeLevelIndex = GetParam().stage;
    ctrl->ShowStageBackground();
    EXPECT_EQ(ctrl->sceneImage->sprite(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageBackgroundTest,
                         ::testing::Values(BackgroundCase{1, "BackGround_Grass"},
                                           BackgroundCase{4, "BackGround_Desert"}, BackgroundCase{6, "Bg22"},
                                           BackgroundCase{11, "BackGround"}),
                         [](const auto& info) { return "stage_" + std::to_string(info.param.stage); });

// Stage 1 is shown first to give the image a known picture; otherwise "keeps" could not be told
// from "never set". The log capture starts after that, so the message must come from the call for
// stage 999. This is a plain TEST_F on a parameterised fixture, so GetParam() must not be used in
// it.
TEST_F(StageBackgroundTest, AStageWithoutALevelRowKeepsTheBackgroundAndSaysSo) {
    Data::Instance()->HomeLevelIndex = 1;
    ctrl->ShowStageBackground();
    LogCapture log;
    Data::Instance()->HomeLevelIndex = 999;
    ctrl->ShowStageBackground();
    EXPECT_EQ(ctrl->sceneImage->sprite(), "BackGround_Grass");
    EXPECT_TRUE(log.Contains("no level row for stage 999"));
}

}  // namespace
}  // namespace zumzum::test
