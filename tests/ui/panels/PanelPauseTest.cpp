// Pause and quit in a running battle: the pause freezes the game and gives back the time scale it found,
// Home asks first, Leave goes home through the two-step bar; the skills taken show their tooltips, and one
// button switches music and effects together.
#include "ui/panels/BattlePanels.h"
#include "ui/panels/PanelPause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillConfigInfo.gen.h"
#include "battle/skills/SkillSystem.h"
#include "data/player/LocalData.h"
#include "engine/core/Vector2Int.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/events/DispathMethod.h"
#include "services/analytics/LogEvent.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/UiDriver.h"
#include "tests/ui/panels/BattleHudFixture.h"
#include "ui/panels/ItemSkill.h"
#include "ui/panels/ItemSkillTips.h"
#include "ui/panels/ItemTopBar.h"
#include "ui/panels/PanelLoadingLevel.h"
#include "ui/panels/PanelQuitTips.h"

namespace zumzum::test {
namespace {

// Full paths from the canvas. Count rebuilds the same "Canvas/Overlay/" prefix in front of each
// child's name, so a path in another form would never match there.
constexpr const char* kPause = "Canvas/Overlay/PanelPause";
constexpr const char* kQuit = "Canvas/Overlay/PanelQuitTips";

class PanelPauseTest : public BattleHudTest {
  protected:
    // The screen size is global and one test changes it, so the default is put back before the
    // base fixture tears down.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        BattleHudTest::TearDown();
    }
    /// Taps the pause button at that time scale; the panel opened.
    PanelPause* Pause(float timeScale) {
        // Set before the tap, because this is the scale the pause finds and has to give back
        // later.
        engine::Time::SetTimeScale(timeScale);
        UiDriver::Tap(*ctrl->btn_pause);
        return UiDriver::Find<PanelPause>(kPause);
    }
    /// Taps the button at a path; false when there is none.
    static bool TapButton(const std::string& path) {
        auto* button = UiDriver::Find<engine::Button>(path);
        if (button == nullptr) return false;
        UiDriver::Tap(*button);
        return true;
    }
    // Looks at the direct children of the overlay layer instead of using Find, which returns one
    // object and so could not tell a doubled panel from a single one.
    static int Count(const char* path) {
        int count = 0;
        for (int i = 0; i < LayerControl::Overlay->childCount(); ++i)
            if (std::string("Canvas/Overlay/") + LayerControl::Overlay->GetChild(i)->gameObject()->name() ==
                path)
                ++count;
        return count;
    }
};

TEST_F(PanelPauseTest, ResumingGivesBackTheTimeScaleThePauseFound) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;
    };
    // Both ways back into the battle: closing the pause itself, or opening the confirmation and
    // declining it. The second resumes straight away, without returning to the pause panel.
    const Case cases[] = {
        {"Back", {std::string(kPause) + "/Window/Btn_Close"}},
        {"Home, then Stay",
         {std::string(kPause) + "/Window/Btn_Home", std::string(kQuit) + "/Window/Btn_Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scale 2 tells restoring apart from resetting: code that simply set the scale to 1 would
        // fail the check after the taps.
        ASSERT_NE(Pause(2), nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 0) << "frozen";
        for (const std::string& tap : c.taps) {
            // Checked before each tap, so in the second case it also covers the moment between
            // Home and Stay, when the pause has handed over to the confirmation and the game must
            // not run.
            EXPECT_EQ(engine::Time::timeScale(), 0) << "still frozen before " << tap;
            ASSERT_TRUE(TapButton(tap)) << tap;
        }
        EXPECT_EQ(engine::Time::timeScale(), 2) << "the speed-up goes on";
        // The scale returns with the tap itself, while the panels are given six frames to
        // disappear. The next case then opens its pause on an empty layer.
        Step(6);
        EXPECT_EQ(UiDriver::Find<PanelPause>(kPause), nullptr);
        EXPECT_EQ(UiDriver::Find<PanelQuitTips>(kQuit), nullptr);
    }
}

TEST_F(PanelPauseTest, ThePauseHowItClosedAndALeaveAreRecorded) {
    auto owned = std::make_unique<RecordingAnalyticsSink>();
    // The reference is taken before the sink is moved into the logger. It must not be read after
    // SetSink replaces the sink at the end of the test.
    const RecordingAnalyticsSink& sink = *owned;
    LogEvent::I().SetSink(std::move(owned));
    const int layers = GameData::CurStageLayer - 1;
    ASSERT_NE(Pause(1), nullptr);
    ASSERT_TRUE(TapButton(std::string(kPause) + "/Window/Btn_Close"));
    Step(6);
    ASSERT_NE(Pause(1), nullptr);
    ASSERT_TRUE(TapButton(std::string(kPause) + "/Window/Btn_Home"));
    ASSERT_TRUE(TapButton(std::string(kQuit) + "/Window/Btn_Exit"));
    std::vector<std::string> shown;
    for (const AnalyticsRecord& record : sink.records) {
        // Keeps the stage's own records and drops user operations and other events. With 4 layers
        // done, a kept one reads "Game_Pause_Close Type=Back Level_ID=1 Level_num=4"; duration and
        // IsNew are left out because they depend on the clock and the calendar.
        const bool stageRecord =
            record.eventName.rfind("Level_", 0) == 0 || record.eventName.rfind("Game_", 0) == 0;
        if (record.userOp || !stageRecord) continue;
        std::string line = record.eventName;
        for (const auto& [key, value] : record.Pairs())
            if (key != "duration" && key != "IsNew") line += " " + key + "=" + ToText(value);
        shown.push_back(line);
    }
    const std::string where = " Level_ID=1 Level_num=" + std::to_string(layers);
    // The order matters as well as the content: the pause reports its closing by Home as soon as
    // the confirmation is asked for, ahead of the quit record that Exit adds.
    EXPECT_EQ(shown, (std::vector<std::string>{"Game_Pause" + where, "Game_Pause_Close Type=Back" + where,
                                               "Game_Pause" + where, "Game_Pause_Close Type=Home" + where,
                                               "Level_Quit" + where + " WinStreak=0"}));
    LogEvent::I().SetSink(nullptr);
}

// Two taps on the same button, within one frame or in two.
void DoubleTap(const engine::Button& button, bool oneFrame) {
    // Read once, before the first tap, since that tap may close the panel that holds the button.
    // The second tap goes to the same point whatever is there by then.
    const engine::Vector2 at = button.GetComponent<engine::RectTransform>()->WorldCenter();
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::PushPointer(engine::PointerPhase::Down, at);
        engine::Input::PushPointer(engine::PointerPhase::Up, at);
        // With a frame after each tap, the second arrives when the first has been handled.
        // Otherwise both wait in the input queue and are handled in one frame.
        if (!oneFrame) UiDriver::Frame();
    }
    if (oneFrame) UiDriver::Frame();
}

// The parameter is DoubleTap's oneFrame, so the test covers both a panel that has just been told
// to close and one that has had a frame to do so.
class PanelPauseDoubleTapTest : public PanelPauseTest, public testing::WithParamInterface<bool> {};

TEST_P(PanelPauseDoubleTapTest, AClosingPanelTakesNoSecondTap) {
    const bool oneFrame = GetParam();
    ASSERT_NE(Pause(2), nullptr);
    auto* home = UiDriver::Find<engine::Button>(std::string(kPause) + "/Window/Btn_Home");
    ASSERT_NE(home, nullptr);
    DoubleTap(*home, oneFrame);
    EXPECT_EQ(Count(kQuit), 1) << "one confirmation";
    // The second tap must not release the freeze either: the confirmation is open and the scale of
    // 2 is still waiting to be given back.
    EXPECT_EQ(engine::Time::timeScale(), 0);

    auto* leave = UiDriver::Find<engine::Button>(std::string(kQuit) + "/Window/Btn_Exit");
    ASSERT_NE(leave, nullptr);
    DoubleTap(*leave, oneFrame);
    EXPECT_EQ(LayerControl::Loading->childCount(), 1) << "one bar: the battle is left once";
}

// The names replace the default index in the test's name, as in
// "Taps/PanelPauseDoubleTapTest.AClosingPanelTakesNoSecondTap/InOneFrame".
INSTANTIATE_TEST_SUITE_P(Taps, PanelPauseDoubleTapTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "InOneFrame" : "InTwoFrames";
                         });

TEST_F(PanelPauseTest, LeavingEndsTheBattleOnTheBarsFirstTickAndBuildsTheHomeOnItsFourth) {
    ASSERT_NE(Pause(2), nullptr);
    ASSERT_TRUE(TapButton(std::string(kPause) + "/Window/Btn_Home"));
    // An engine::Ref compares equal to null once its object is destroyed, so these two show when
    // the battle and its display go without touching freed memory.
    const engine::Ref<GameCtrl> battle = ctrl;
    const engine::Ref<PanelGame> display = BattlePanels::Shared().Hud();
    ASSERT_TRUE(
        TapButton(std::string(kQuit) + "/Window/Btn_Exit"));  // the bar's first tick runs in this frame
    // Leaving sets the scale to 1 instead of the 2 that the pause found. The bar ticks on game
    // time, so a frozen game would hold it after its first tick.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(UiDriver::Find<PanelQuitTips>(kQuit), nullptr) << "the confirmation goes at once";
    EXPECT_NE(UiDriver::Find<PanelLoadingLevel>("Canvas/Loading/PanelLoadingLevel"), nullptr);
    EXPECT_EQ(battle, nullptr) << "the battle scene is left on the first tick";
    EXPECT_EQ(ItemTopBar::i, nullptr);
    // The tap already ran tick 0. These two frames run ticks 1 and 2, which carry no step, and the
    // next frame runs tick 3, the second step.
    Step(2);
    EXPECT_EQ(ItemTopBar::i, nullptr) << "not before the step's tick";
    Step(1);
    ASSERT_NE(ItemTopBar::i, nullptr) << "the home screen is rebuilt on tick 3";
    EXPECT_EQ(ItemTopBar::i->transform()->parent(), LayerControl::LayerGameUITop.Get());
    Step(6);
    EXPECT_EQ(display, nullptr) << "the head-up display closed with the battle";
    EXPECT_EQ(engine::GameObject::FindWithTag(GameCtrl::kCanvasTag)->transform()->childCount(), 0)
        << "no new battle scene was built";
}

// Counts the two sound switch events in the order they come.
struct SwitchEvents {
    void Bgm(const std::any&) { order.push_back("bgm"); }
    void Sound(const std::any&) { order.push_back("sound"); }
    std::vector<std::string> order;
};

TEST_F(PanelPauseTest, OneButtonSwitchesMusicAndEffectsTogether) {
    SwitchEvents events;
    // The delegates point at the local events object and the registry is shared, so both are
    // removed at the end of the test, using the same values they were registered with.
    const auto bgm = DispathMethod::MethodDelgate::bind<&SwitchEvents::Bgm>(&events);
    const auto sound = DispathMethod::MethodDelgate::bind<&SwitchEvents::Sound>(&events);
    DispathMethod::registerEvent(AudioControl::BGM, bgm);
    DispathMethod::registerEvent(AudioControl::Sound, sound);
    // A mixed start shows that the button is one switch and not two toggles. Flipping each flag
    // would turn the effects on here; instead both go off, then both come on.
    LocalData::SetisMusic(true);
    LocalData::SetIsSound(false);
    PanelPause* pause = Pause(1);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->soundImage->sprite(), "pause_btn_yinliang") << "on while either is on";

    ASSERT_TRUE(TapButton(std::string(kPause) + "/Window/Btn_Sound"));
    EXPECT_FALSE(LocalData::isMusic());
    EXPECT_FALSE(LocalData::IsSound());
    EXPECT_EQ(pause->soundImage->sprite(), "pause_btn_yinliangoff");
    // Both events are sent, music first, although the effects were already off and their flag did
    // not change.
    EXPECT_EQ(events.order, (std::vector<std::string>{"bgm", "sound"}));

    ASSERT_TRUE(TapButton(std::string(kPause) + "/Window/Btn_Sound"));
    EXPECT_TRUE(LocalData::isMusic());
    EXPECT_TRUE(LocalData::IsSound());
    EXPECT_EQ(pause->soundImage->sprite(), "pause_btn_yinliang");
    DispathMethod::removeEvent(AudioControl::BGM, bgm);
    DispathMethod::removeEvent(AudioControl::Sound, sound);
}

TEST_F(PanelPauseTest, TheStagesSkillsAreListedAndAHeldIconShowsItsTooltip) {
    // Added before the pause opens, as the icons are checked right after it without another frame.
    // The ids 1 and 2 match the order of adding, which the loop below relies on as i + 1.
    SkillSystem::Instance()->AddSkill(1);
    SkillSystem::Instance()->AddSkill(2);
    PanelPause* pause = Pause(1);
    ASSERT_NE(pause, nullptr);
    ASSERT_EQ(pause->skillParent->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* icon = pause->skillParent->GetChild(i)->gameObject()->GetComponent<ItemSkill>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->info, SkillConfigInfo::GetInfoById(i + 1));
        EXPECT_EQ(icon->skillIcon->sprite(), SkillConfigInfo::GetInfoById(i + 1)->m_Icon);
    }
    Step();  // the icon row is laid out
    auto* second = pause->skillParent->GetChild(1)->GetComponent<engine::RectTransform>();
    // Just the press is sent, so the pointer stays down while the tooltip is checked. The release
    // follows further on.
    engine::Input::PushPointer(engine::PointerPhase::Down, second->WorldCenter());
    UiDriver::Frame();
    ItemSkillTips* tips = pause->tips.Get();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->transform()->parent(), pause->tipsParent.Get());
    EXPECT_EQ(tips->titleLabel->text(), SkillConfigInfo::GetInfoById(2)->m_Name);
    EXPECT_EQ(tips->desLabel->text(), SkillConfigInfo::GetInfoById(2)->m_Description);
    engine::Input::PushPointer(engine::PointerPhase::Up, second->WorldCenter());
    UiDriver::Frame();
    Step();
    // Reads the panel's reference again, because the local tips pointer is no longer valid once
    // the tooltip is destroyed.
    EXPECT_EQ(pause->tips, nullptr) << "gone at the release";
    EXPECT_EQ(pause->tipsParent->childCount(), 0);
}

TEST_F(PanelPauseTest, ATooltipStaysWithinTheScreenAndPointsAtItsIcon) {
    PanelPause* pause = Pause(1);
    ASSERT_NE(pause, nullptr);
    engine::Transform& parent = *pause->tipsParent;
    // The tooltip is 560 wide with a 100 gap to the side: its centre stays within 1080 / 2 - 280 - 100
    // design units, whatever the screen's pixels.
    constexpr float kLimit = 160;
    struct Case {
        engine::Vector2 icon;  // in the tooltip parent's space
        float x;
    };
    // An icon at x 500 holds the tooltip at 160 and moves its arrow 500 - 160 = 340 to the right;
    // one at 90 is within the limit, so the tooltip sits on it and the arrow stays at 0. The
    // height is not limited: at -600 it is still the icon's y plus offsetY.
    const Case cases[] = {{{500, 300}, kLimit},    {{500, -300}, kLimit}, {{-480, 300}, -kLimit},
                          {{-480, -600}, -kLimit}, {{90, 0}, 90},         {{-20, 100}, -20}};
    // Both sizes have the same proportions, so the limit in design units is equal. A limit worked
    // out from pixels would be 720 / 2 - 280 - 100 = -20 on the smaller screen and fail.
    for (const engine::Vector2Int screen : {engine::Vector2Int{1080, 1920}, engine::Vector2Int{720, 1280}}) {
        engine::Screen::SetSize(screen.x, screen.y);
        Step();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << screen.x << " px wide, icon at " << c.icon.x << ", " << c.icon.y);
            ItemSkillTips* tips = ItemSkillTips::Create(pause->tipsParent);
            ASSERT_NE(tips, nullptr);
            // SetInit takes a world position, so the icon's place is converted first. The tooltip
            // has to convert it back into its parent's space for the local values below to hold.
            const engine::Vector3 world = parent.TransformPoint({c.icon.x, c.icon.y, 0});
            tips->SetInit(ShowSkillTipsArgs{true, {world.x, world.y}, SkillConfigInfo::GetInfoById(1)});
            EXPECT_NEAR(tips->transform()->localPosition().x, c.x, 1e-2f);
            EXPECT_NEAR(tips->transform()->localPosition().y, c.icon.y + tips->offsetY, 1e-2f);
            EXPECT_NEAR(tips->pointer->localPosition().x, c.icon.x - c.x, 1e-2f) << "the arrow over the icon";
            tips->Btn_Close();
        }
    }
}

}  // namespace
}  // namespace zumzum::test
