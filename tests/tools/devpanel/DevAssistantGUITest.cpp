// The developer panel's frame through a recording GUI: tabs, cell geometry, keys, remembered inputs and the
// hidden opener.
#include "tools/devpanel/DevAssistantGUI.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/gui/RecordingGui.h"
#include "engine/ui/Input.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/PersistentDataPath.h"
#include "support/EngineTest.h"
#include "support/LocalDataScope.h"
#include "support/TempDir.h"
#include "tools/devpanel/DeveloperModel.h"

namespace zumzum {
namespace {
using engine::RecordingGui;

// Drives the panel in two separate ways: Frames runs engine frames, in which the panel reads keys
// and its start values, and Pass runs one GUI pass against the recorder. Clicks and typing are
// queued on the recorder and take effect in a later pass.
class DevAssistantGUITest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string folder = dir / "";
        // The provider must be in place before NewPanel, whose first frame reads the remembered
        // inputs from this folder. The lambda holds its own copy of the path.
        PersistentDataPath::SetProvider([folder] { return folder; });
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeArea({0, 0, 1080, 1920});
    }
    void TearDown() override {
        // The provider is set through a static call and would otherwise still name this test's
        // folder in the next one.
        PersistentDataPath::SetProvider(nullptr);
        EngineTest::TearDown();
    }

    DevAssistantGUI* NewPanel() {
        auto* panel = engine::GameObject::Create("Dev")->AddComponent<DevAssistantGUI>();
        Frames(2);  // its first frame reads the screen and the remembered inputs
        return panel;
    }
    // One pass: what the panel placed.
    const std::vector<RecordingGui::Element>& Pass(DevAssistantGUI& panel) {
        gui.BeginPass();
        panel.OnGUI(gui);
        gui.EndPass();
        return gui.Elements();
    }
    bool Shows(DevAssistantGUI& panel, const std::string& text) {
        // The whole text has to match, including leading spaces, and an element of any kind
        // counts.
        for (const auto& element : Pass(panel))
            if (element.text == text) return true;
        return false;
    }
    // Presses the button under the label of that text in the next pass.
    void Press(DevAssistantGUI& panel, const std::string& text) {
        for (const auto& element : Pass(panel))
            if (element.kind == RecordingGui::Kind::Label && element.text == text) {
                // The press is aimed at a position, not at a text, so it reaches whichever button
                // is placed under the label's centre.
                gui.PressAt(element.area.center());
                // This pass refills the recorder whose elements the loop is walking, so the
                // function returns at once and does not touch the element again.
                Pass(panel);
                return;
            }
        ADD_FAILURE() << "no \"" << text << "\" on the panel";
    }

    test::TempDir dir;
    test::LocalDataScope store;
    RecordingGui gui;
};

TEST_F(DevAssistantGUITest, TabsOpenOneAtATimeAndAClickOnTheOpenTabClosesIt) {
    DevAssistantGUI* panel = NewPanel();
    EXPECT_FALSE(Shows(*panel, "   天赋 攻击力加成  (0)"));
    Press(*panel, "开关");
    EXPECT_TRUE(panel->GetEnable(1));
    Press(*panel, "开关");
    EXPECT_FALSE(panel->GetEnable(1));
    Press(*panel, "开关");
    // Opening tab 4 while tab 1 is open has to close tab 1 without a click of its own.
    Press(*panel, "速度");
    EXPECT_FALSE(panel->GetEnable(1));
    EXPECT_TRUE(panel->GetEnable(4));
    EXPECT_TRUE(Shows(*panel, "0.01倍速"));
}

TEST_F(DevAssistantGUITest, TextSizesFollowTheScreenWidth) {
    struct Case {
        int width, size, size2;
    };
    // 720 is two thirds of 1080: 28 scales to 18.67 and 32 to 21.33, and the expected sizes are
    // their whole parts.
    for (const Case c : {Case{1080, 28, 32}, Case{720, 18, 21}}) {
        engine::Screen::SetSize(c.width, 1920);
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(c.width), 1920});
        // Each width needs a new panel, because the screen is read in a panel's first frame.
        DevAssistantGUI* panel = NewPanel();
        EXPECT_EQ(panel->FontSize(), c.size) << c.width;
        EXPECT_EQ(panel->FontSize2(), c.size2) << c.width;
    }
}

TEST_F(DevAssistantGUITest, EveryWidgetMovesDownByTheTopInset) {
    DevAssistantGUI* panel = NewPanel();
    // This is a whole-number division, 45 and not 45.71, and the panel's cell height has to be cut
    // the same way for the exact comparison to hold.
    const float cellHeight = 1920 / 42;
    EXPECT_EQ(panel->getPos(5).y, cellHeight);
    EXPECT_EQ(panel->getPos(5).x, 1080 / 4);
    // The safe area counts from the bottom of the screen, so a height of 1880 out of 1920 leaves
    // 40 at the top. The same panel has to follow the change without a new frame.
    engine::Screen::SetSafeArea({0, 0, 1080, 1880});
    EXPECT_EQ(panel->getPos(5).y, cellHeight + 40);
    EXPECT_EQ(Pass(*panel).front().area.y, 40) << "the tabs too";
}

TEST_F(DevAssistantGUITest, TheListedKeysShowAndHideThePanel) {
    DevAssistantGUI* panel = NewPanel();
    EXPECT_TRUE(panel->isShow);
    // Three toggles take the panel from shown to hidden, shown and hidden again. One ignored key
    // would leave it shown at the end.
    for (engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Space, engine::KeyCode::Menu}) {
        engine::Input::PushKey(key, true);
        Frames(1);
        // The release gets a frame of its own, so the key is up again before the next one is
        // pressed.
        engine::Input::PushKey(key, false);
        Frames(1);
    }
    EXPECT_FALSE(panel->isShow);
    EXPECT_TRUE(Pass(*panel).empty()) << "a hidden panel draws nothing";
}

TEST_F(DevAssistantGUITest, AnAppliedInputIsRememberedAcrossLaunches) {
    DevAssistantGUI* panel = NewPanel();
    Press(*panel, "输入");
    // The first input's field is cell 5 (row 1, column 1); its apply button is cell 7.
    gui.TypeAt(panel->getPos(5).center(), "101000001");
    // The typed text has to reach the field in one pass before the apply button is pressed in the
    // next.
    Pass(*panel);
    gui.PressAt(panel->getPos(7).center());
    Pass(*panel);
    // Binary mode keeps the line ends as stored, so "\r\n" can be compared on every platform.
    std::ifstream file(dir / "dicString", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    // Key lines and text lines alternate: 5 has its text, 9 an empty line, and 13 ends the file
    // with no line after it. The byte order mark is a separate literal because a hex escape would
    // take the following "5" as one more digit.
    EXPECT_EQ(text,
              "\xEF\xBB\xBF"
              "5\r\n101000001\r\n9\r\n\r\n13\r\n");
    // Destroying the panel and creating another stands in for a new launch: the second one can
    // know the input only from the file.
    engine::Object::Destroy(panel->gameObject());
    Frames(1);
    DevAssistantGUI* again = NewPanel();
    ASSERT_NE(again->dicString.Find("5"), nullptr);
    EXPECT_EQ(*again->dicString.Find("5"), "101000001");
    EXPECT_EQ(again->dicString.Find("13"), nullptr) << "a key without its text line is left out";
}

class DeveloperModelTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is static and may carry a value from an earlier test, so it is set each time,
        // before the opener exists.
        DeveloperModel::isLoading = true;
        opener = engine::GameObject::Create("Opener")->AddComponent<DeveloperModel>();
        DispathMethod::registerEvent(DeveloperModel::Show,
                                     DispathMethod::MethodDelgate::bind<&DeveloperModelTest::Heard>(this));
    }
    void Heard(const std::any&) { ++shows; }
    void EnterCode() {
        // The taps follow the opener's own key list, where 0 is a left tap and any other value a
        // right one, so the tests hold for whatever sequence it contains.
        for (int side : opener->key)
            side == 0 ? opener->OnLeft() : opener->OnRight();
        Frames(1);
    }

    DeveloperModel* opener = nullptr;
    int shows = 0;
};

TEST_F(DeveloperModelTest, TheFirstCodeIsAbsorbedAndLaterOnesShow) {
    EnterCode();
    EXPECT_EQ(shows, 0);
    // The first code already changes the state, although no Show event was heard. Only the second
    // one raises the count.
    EXPECT_TRUE(opener->state);
    EnterCode();
    EXPECT_EQ(shows, 1);
    opener->OnClose();
    EXPECT_FALSE(opener->state);
}

TEST_F(DeveloperModelTest, TapsAreForgottenAfterFiveSecondsWithoutATap) {
    opener->OnLeft();
    opener->OnRight();
    // At 60 frames a second this is a little over six seconds, past the limit of five. Had the
    // first two taps been kept, the four would read left, right, right, left.
    Frames(6 * 60 + 10);
    opener->OnRight();
    opener->OnLeft();
    Frames(1);
    EXPECT_FALSE(opener->state);
}

}  // namespace
}  // namespace zumzum
