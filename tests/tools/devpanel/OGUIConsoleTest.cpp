// The on-screen console: what it keeps, what its label shows and how it is switched.
#include "tools/devpanel/OGUIConsole.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

// The tests call the console's static functions, which have to find the component created here.
// The label is assigned by hand and must be in place before the first print that is checked.
class OGUIConsoleTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        console = engine::GameObject::Create("Console")->AddComponent<OGUIConsole>();
        console->m_UIlabel = label;
    }

    engine::Text* label = nullptr;
    OGUIConsole* console = nullptr;
    test::LogCapture log;
};

TEST_F(OGUIConsoleTest, TheLabelShowsTheNewest50LinesNumberedFromTheFirst) {
    // Of the 120 lines numbered 0 to 119 the newest 50 are 70 to 119.
    for (int i = 0; i < 120; ++i)
        OGUIConsole::Print("line " + std::to_string(i));
    EXPECT_EQ(console->StringList.size(), 120u);
    const std::string& text = label->text();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "starts with".
    EXPECT_EQ(text.rfind("\n70 : line 70", 0), 0u) << "starts with a line break and line 70";
    EXPECT_NE(text.find("\n119 : line 119"), std::string::npos);
    EXPECT_EQ(text.find(" : line 69"), std::string::npos);
    // Each shown line begins with its own line break, so 50 breaks mean 50 lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);
    EXPECT_TRUE(log.Contains("line 119")) << "every print reaches the engine log";
}

TEST_F(OGUIConsoleTest, TheListIsTrimmedButNumbersKeepCounting) {
    // Five lines too many push out p0 to p4 and leave p5 in front. The last number shown is total
    // - 1, so numbers do not follow the position in the trimmed list.
    const size_t total = OGUIConsole::kKeptLines + 5;
    for (size_t i = 0; i < total; ++i)
        OGUIConsole::Print("p" + std::to_string(i));
    EXPECT_EQ(console->StringList.size(), OGUIConsole::kKeptLines);
    EXPECT_EQ(console->StringList.front(), "p5");
    EXPECT_NE(label->text().find("\n" + std::to_string(total - 1) + " : p" + std::to_string(total - 1)),
              std::string::npos);
}

TEST_F(OGUIConsoleTest, ADisabledOrMissingConsoleOnlyWritesTheLog) {
    OGUIConsole::Print("kept");
    // Switching off does more than stop new lines: it also empties the list and the label.
    OGUIConsole::ChangeState();
    EXPECT_FALSE(console->enable);
    EXPECT_TRUE(console->StringList.empty());
    EXPECT_EQ(label->text(), "");
    OGUIConsole::Print("while off");
    EXPECT_TRUE(console->StringList.empty());
    EXPECT_TRUE(log.Contains("while off"));
    // Enabled again it shows nothing until the next print, which comes alone, numbered 0.
    OGUIConsole::ChangeState();
    EXPECT_EQ(label->text(), "");
    OGUIConsole::Print("back");
    EXPECT_EQ(label->text(), "\n0 : back");
    engine::Object::Destroy(console->gameObject());
    // The frame lets the destruction take effect. The three calls after it then have to cope
    // without a console.
    Frames(1);
    OGUIConsole::Print("no console");
    OGUIConsole::Clear();
    OGUIConsole::ChangeState();
    EXPECT_TRUE(log.Contains("no console"));
}

TEST_F(OGUIConsoleTest, ClearEmptiesTheListAndTheLabel) {
    OGUIConsole::Print("one");
    OGUIConsole::Clear();
    EXPECT_TRUE(console->StringList.empty());
    EXPECT_EQ(label->text(), "");
    // Clearing leaves the console switched on, unlike ChangeState, which empties it as well.
    EXPECT_TRUE(console->enable);
}

}  // namespace
}  // namespace zumzum
