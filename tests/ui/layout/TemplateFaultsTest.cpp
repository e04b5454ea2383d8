// A bad template or a bad post is one log line naming it, never a crash: a node list entry left unset or
// naming a node without a rect, a listener's post without its bool, a tween started on no object; and a
// colour tween colours the graphic it was given.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/TemplateInstancer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/DispathMethod.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/UiScreenComponents.h"
#include "ui/layout/HideScenodeManager.h"
#include "ui/layout/LayerEventManager.h"
#include "ui/layout/MyLayoutHorizontal.h"
#include "ui/layout/ScrollViewSize.h"
#include "ui/tweens/Ani2Pos.h"
#include "ui/tweens/AniAlphaCanvasGroup.h"
#include "ui/tweens/AniAlphaImage.h"
#include "ui/tweens/AniColor.h"
#include "ui/tweens/AniImageFill.h"
#include "ui/tweens/AniLocalRat.h"
#include "ui/tweens/AniLocalRat2Rat.h"
#include "ui/tweens/AniLp2Lp.h"
#include "ui/tweens/AniOffect.h"
#include "ui/tweens/AniRat.h"
#include "ui/tweens/AniScale.h"
#include "ui/tweens/AniScaleX.h"
#include "ui/tweens/AniScaleY.h"
#include "ui/tweens/AniScrollRectHor.h"
#include "ui/tweens/AniScrollRectVer.h"
#include "ui/tweens/AniSize.h"
#include "ui/tweens/AniSp2SpO2C.h"
#include "ui/tweens/AniTr2Tr.h"

namespace zumzum::test {
namespace {

using engine::GameObject;

// Feeds the interface bad input and checks that it is logged and passed over. Templates with
// unusable list entries, posts with the wrong payload and tweens without a target each go through
// the same pattern: capture the log, run the bad call, count the lines that name the culprit, and
// see that the rest still works. The fixture registers the component types and creates a
// DelayFunction object before each test. The last test covers a valid colour tween on an object
// with two graphics.
class TemplateFaultsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiScreenComponents();
        GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
    }
    /// The log lines that contain every part.
    static int LinesWith(const LogCapture& log, const std::vector<std::string>& parts) {
        int n = 0;
        for (const auto& line : log.lines) {
            // Parts may stand in any order within a line. An empty part list would match every
            // line.
            bool all = true;
            for (const std::string& part : parts)
                all = all && line.text.find(part) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }
};

TEST_F(TemplateFaultsTest, ANodeListEntryLeftUnsetOrWithoutARectIsLeftOutWithOneLineNamingTheTemplate) {
    const auto tpl = nlohmann::json::parse(R"({
      "name": "Sample", "transform": {"type": "RectTransform"},
      "children": [
        {"name": "Row", "transform": {"type": "RectTransform"},
         "components": [{"type": "MyLayoutHorizontal", "items": ["Row/A", null]}],
         "children": [{"name": "A", "transform": {"type": "RectTransform"}}]},
        {"name": "View", "transform": {"type": "RectTransform"},
         "components": [{"type": "ScrollViewSize", "m_type": 0, "m_sizeList": [null, "Plain"]}]},
        {"name": "Plain"}
      ]
    })");
    // The capture starts before instantiation, since that is when the bad entries are reported.
    LogCapture log;
    std::vector<std::string> errors;
    GameObject* go = nullptr;
    ASSERT_NO_THROW(go = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors));
    ASSERT_NE(go, nullptr);
    // Unusable list entries go to the log and not into the error list, so the template still
    // counts as built.
    EXPECT_TRUE(errors.empty());
    // Entry 0, "Row/A", is kept and the null is dropped rather than stored as an empty reference.
    EXPECT_EQ(go->transform()->Find("Row")->GetComponent<MyLayoutHorizontal>()->items.size(), 1u);
    EXPECT_TRUE(go->transform()->Find("View")->GetComponent<ScrollViewSize>()->m_sizeList.empty());
    // The number in the message is the position in the template's list, not in the shortened one,
    // so both entries of m_sizeList can be told apart although neither is kept.
    EXPECT_EQ(LinesWith(log, {"Sample", "Row.items entry 1"}), 1);
    EXPECT_EQ(LinesWith(log, {"Sample", "View.m_sizeList entry 0"}), 1);
    EXPECT_EQ(LinesWith(log, {"Sample", "View.m_sizeList entry 1"}), 1) << "a node without a rect";
    // Lets the components run their first frames on the shortened lists.
    ASSERT_NO_THROW(Frames(2));
}

TEST_F(TemplateFaultsTest, APostWithoutItsBoolIsOneLineNamingTheListenerAndThePost) {
    GameObject* panel = GameObject::CreateWith<engine::RectTransform>("Panel");
    GameObject* shown = GameObject::Create("Shown", panel->transform());
    panel->SetActive(false);
    auto* hider = panel->AddComponent<HideScenodeManager>();
    hider->m_Event = HideEvent::EntryLevel;
    hider->m_List = {shown};
    auto* lifter = panel->AddComponent<LayerEventManager>();
    lifter->m_Event = LayerEvent::引导中;
    panel->SetActive(true);
    Frames(1);
    LogCapture log;
    // One payload is empty and the other holds an int. An std::any gives up its value only as the
    // exact type stored, so the 1 does not pass for true.
    for (const std::any& payload : {std::any{}, std::any{1}}) {
        // Posted through DispathMethod directly, because the listener's own DispathEvent is called
        // with a bool and could not carry these payloads.
        ASSERT_NO_THROW(DispathMethod::dispathEvent(ToString(HideEvent::EntryLevel), payload));
        ASSERT_NO_THROW(DispathMethod::dispathEvent(ToString(LayerEvent::引导中), payload));
    }
    // Two bad payloads give two lines per listener, one for each post.
    EXPECT_EQ(LinesWith(log, {"HideScenodeManager on Panel", "EntryLevel", "no bool"}), 2);
    EXPECT_EQ(LinesWith(log, {"LayerEventManager on Panel", "引导中", "no bool"}), 2);
    EXPECT_TRUE(shown->activeSelf()) << "nothing changed";
    // False is the telling value here: the object is already active, so a true would change
    // nothing visible.
    DispathMethod::dispathEvent(ToString(HideEvent::EntryLevel), false);
    EXPECT_FALSE(shown->activeSelf()) << "a good post still works";
}

TEST_F(TemplateFaultsTest, EveryTweenStartedOnNoObjectIsOneLineNamingItAndRunsNothing) {
    // Each name has to match the prefix that the tween writes to the log. The null for AniColor is
    // cast to a type because its Create takes an image here and a text in the test below.
    const std::vector<std::pair<const char*, std::function<void()>>> starts = {
        {"Ani2Pos", [] { Ani2Pos::Create(nullptr, 1, 2, 3, 0.1f, 0); }},
        {"AniAlphaCanvasGroup", [] { AniAlphaCanvasGroup::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniAlphaImage", [] { AniAlphaImage::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniColor", [] { AniColor::Create(static_cast<engine::Image*>(nullptr), {}, {}, 0.1f, 0); }},
        {"AniImageFill", [] { AniImageFill::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniLocalRat", [] { AniLocalRat::Create(nullptr, 1, 2, 3, 0.1f, 0); }},
        {"AniLocalRat2Rat", [] { AniLocalRat2Rat::Create(nullptr, 0, 0, 0, 1, 2, 3, 0.1f, 0); }},
        {"AniLp2Lp",
         [] {
             AniLp2Lp::Create(nullptr, {}, {1, 2, 3}, 0.1f, 0);
         }},
        {"AniOffect",
         [] {
             AniOffect::Create(nullptr, {1, 2, 3}, 0.1f, 0);
         }},
        {"AniRat", [] { AniRat::Create(nullptr, 1, 2, 3, 0.1f, 0); }},
        {"AniScale", [] { AniScale::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniScaleX", [] { AniScaleX::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniScaleY", [] { AniScaleY::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniScrollRectHor", [] { AniScrollRectHor::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniScrollRectVer", [] { AniScrollRectVer::Create(nullptr, 0, 1, 0.1f, 0); }},
        {"AniSize", [] { AniSize::Create(nullptr, 0, 0, 1, 1, 0.1f, 0); }},
        {"AniSp2SpO2C", [] { AniSp2SpO2C::Create(nullptr, nullptr, 0.1f, 0); }},
        {"AniTr2Tr", [] { AniTr2Tr::Create(nullptr, nullptr, 0.1f, 0); }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        // A new capture per tween, so the counts start from zero and a line from one tween cannot
        // be charged to the next.
        LogCapture log;
        ASSERT_NO_THROW(start());
        // Three frames of 0.05 s make 0.15 s, longer than the 0.1 s duration, so a tween that had
        // started anyway would have run to its end.
        ASSERT_NO_THROW(Frames(3, 0.05f));
        // The total is checked as well as the matching line, so a second message from the later
        // frames would fail the test.
        EXPECT_EQ(log.lines.size(), 1u);
        // The colon and space after the name keep AniScale from matching a line of AniScaleX or
        // AniScaleY.
        EXPECT_EQ(LinesWith(log, {std::string(name) + ": ", "no object"}), 1);
    }
}

TEST_F(TemplateFaultsTest, AColourTweenColoursTheGraphicItWasGivenNotTheObjectsFirst) {
    GameObject* label = GameObject::CreateWith<engine::RectTransform>("Label");
    // The image is added before the text, so a tween that looked up the object's first graphic
    // would find the image instead of the text it was given.
    auto* backdrop = label->AddComponent<engine::Image>();
    auto* text = label->AddComponent<engine::Text>();
    backdrop->SetColor({0, 1, 0, 1});
    AniColor::Create(text, {1, 0, 0, 1}, {0, 0, 1, 1}, 0.1f, 0);
    // 0.25 s in total, well past the 0.1 s duration, so the text must have reached the end colour.
    Frames(5, 0.05f);
    EXPECT_EQ(text->color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(backdrop->color(), (engine::Color{0, 1, 0, 1})) << "the object's first graphic is left alone";
}

}  // namespace
}  // namespace zumzum::test
