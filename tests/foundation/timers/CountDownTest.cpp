// The countdown label on the timer service: its texts, when it updates, its end call and what stops it.
#include "foundation/timers/CountDown.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/TemplateInstancer.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponentRegistration.h"
#include "foundation/FoundationComponents.h"
#include "foundation/timers/DelayFunction.h"
#include "support/EngineTest.h"
#include "support/ReadableName.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Time;

// Steps the game clock in fixed frames and records every text the countdown writes to its label,
// with the time of writing. The countdown registers a loop with the DelayFunction service, which
// updates it on the first frame and then on every half second until the time is past its end. The
// fixture puts a marker text into the label after each frame, so an update is seen even when it
// repeats the previous text. End calls are recorded separately as times.
constexpr float kFrame = 0.25f;
// Written into the label after every frame, so a frame that leaves it shows whether the count updated.
constexpr const char* kUntouched = "-";

class CountDownTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The service drives the count, so it has to exist before a test starts one; m_LoopFun
        // shows whether a loop is still registered.
        service = GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        countDown = GameObject::Create("CountDown")->AddComponent<CountDown>();
        label = GameObject::Create("Label")->AddComponent<engine::Text>();
        countDown->m_time = label;
        label->SetText(kUntouched);
    }
    void OnEnd() { endTimes.push_back(Time::time()); }
    MyDelegate::VoidDelegate End() { return MyDelegate::VoidDelegate::bind<&CountDownTest::OnEnd>(this); }
    /// Runs frames of kFrame, noting each text the count writes with the scaled time of its frame.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, kFrame);
            // Writing the same text twice still gives two entries, since the marker was put back
            // in between.
            if (label->text() != kUntouched) updates.push_back({Time::time(), label->text()});
            label->SetText(kUntouched);
        }
    }

    struct Update {
        float time;
        std::string text;
        // Times are compared exactly. That works because 0.25 and its multiples have exact float
        // values.
        bool operator==(const Update&) const = default;
        friend void PrintTo(const Update& update, std::ostream* out) {
            *out << update.text << "@" << update.time;
        }
    };

    DelayFunction* service = nullptr;
    CountDown* countDown = nullptr;
    engine::Text* label = nullptr;
    std::vector<float> endTimes;
    std::vector<Update> updates;
};

// The text shows whole seconds, cut: at 0.25 s 64.75 are left, shown as 00:01:04, and at 1.5 s
// 63.5 are left, shown as 00:01:03. At 65 s nothing is left, but the count ends only past its end,
// so zero is shown first and the end call follows at 65.5 s.
TEST_F(CountDownTest, ShowsTheTimeLeftTwiceASecondAndEndsAtTheFirstUpdatePastTheEnd) {
    countDown->StartCountDown(65, End());
    EXPECT_EQ(countDown->m_Format, CountDownFormat::H_M_S);
    Run(8);
    EXPECT_EQ(updates, (std::vector<Update>{{0.25f, "00:01:04"},
                                            {0.5f, "00:01:04"},
                                            {1.0f, "00:01:04"},
                                            {1.5f, "00:01:03"},
                                            {2.0f, "00:01:03"}}));
    updates.clear();
    // 252 frames of 0.25 s are 63 s, which at two updates a second gives the 126 expected below.
    Run(252);  // to 65 s
    EXPECT_TRUE(endTimes.empty());
    EXPECT_EQ(updates.size(), 126u);
    EXPECT_EQ(updates.back(), (Update{65.0f, "00:00:00"}));
    updates.clear();
    Run(8);
    EXPECT_EQ(endTimes, (std::vector<float>{65.5f}));
    EXPECT_TRUE(updates.empty()) << "the ending update leaves the label";
    EXPECT_EQ(service->m_LoopFun.size(), 0u);
}

// The end call runs inside StartCountDown itself and no loop is registered. The extra second of
// frames shows that it does not come again.
TEST_F(CountDownTest, ACountOfZeroOrLessEndsAtOnceAndTouchesNothingElse) {
    for (float count : {0.0f, -3.0f}) {
        endTimes.clear();
        countDown->StartCountDown(count, End());
        EXPECT_EQ(endTimes.size(), 1u) << count;
        EXPECT_EQ(service->m_LoopFun.size(), 0u);
        Run(4);
        EXPECT_TRUE(updates.empty());
        EXPECT_EQ(endTimes.size(), 1u);
    }
    countDown->StartCountDown(0, {});  // without an end call: nothing at all
    Run(2);
    EXPECT_TRUE(updates.empty());
}

TEST_F(CountDownTest, ASecondStartReplacesTheEndTimeAndTheEndCall) {
    std::vector<float> firstEnds;
    countDown->StartCountDown(
        65, MyDelegate::VoidDelegate::FromLambda([&firstEnds] { firstEnds.push_back(Time::time()); }));
    Run(40);  // 10 s
    updates.clear();
    countDown->StartCountDown(5, End());
    Run(4);
    EXPECT_EQ(updates, (std::vector<Update>{{10.25f, "00:00:04"}, {10.5f, "00:00:04"}, {11.0f, "00:00:04"}}));
    Run(40);
    EXPECT_EQ(endTimes, (std::vector<float>{15.5f}));
    EXPECT_TRUE(firstEnds.empty());
}

// The count follows scaled time. It is paused at 0.5 s with 2.5 s left, and 40 frames at scale 0
// may repeat the text but not change it.
TEST_F(CountDownTest, ThePausedGameStopsTheCount) {
    countDown->StartCountDown(3, End());
    Run(2);
    ASSERT_EQ(updates.back().text, "00:00:02");
    Time::SetTimeScale(0);
    updates.clear();
    Run(40);
    for (const Update& update : updates)
        EXPECT_EQ(update.text, "00:00:02");
    EXPECT_TRUE(endTimes.empty());
    Time::SetTimeScale(1);
    // Twelve frames bring the scaled clock from 0.5 s to 3.5 s, just enough for the first update
    // past the end at 3 s.
    Run(12);
    EXPECT_EQ(endTimes.size(), 1u);
}

TEST_F(CountDownTest, StopAndTheOwnersDeathEndTheCountWithoutTheEndCall) {
    countDown->StartCountDown(2, End());
    Run(2);
    countDown->Shop();
    updates.clear();
    // Five seconds go well beyond the 2 s count, so a loop that was still alive would have ended
    // by now.
    Run(20);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(endTimes.empty());

    countDown->StartCountDown(2, End());
    Run(2);
    engine::Object::Destroy(countDown->gameObject());
    // One frame lets the destruction take effect; whatever was written until then is dropped
    // before the silence is checked.
    Run(1);
    updates.clear();
    Run(20);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(endTimes.empty());
}

TEST_F(CountDownTest, WithoutALabelTheCountStillEnds) {
    engine::Object::Destroy(label->gameObject());
    Frames(1);
    countDown->StartCountDown(1, End());
    // Steps frames directly, because Run reads and writes the label, which no longer exists.
    Frames(8, kFrame);
    EXPECT_EQ(endTimes.size(), 1u);
}

struct FormatCase {
    CountDownFormat format;
    float count;
    const char* text;
};

// Takes the clock, label and recording from CountDownTest and adds only the parameter.
class CountDownFormatTest : public CountDownTest, public ::testing::WithParamInterface<FormatCase> {};

// The first update comes 0.25 s in, so the whole seconds shown are the count's own, cut.
TEST_P(CountDownFormatTest, TheFirstTextFollowsTheFormat) {
    countDown->m_Format = GetParam().format;
    countDown->StartCountDown(GetParam().count, End());
    Run(1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].text, GetParam().text);
}

// M_S adds hours once there are any: 3725 s is 01:02:05. 90061 s is one day, one hour, one minute
// and one second; H_M_S leaves the day out, D_H_M_S puts it in front, and a day count of zero is
// not shown. The unknown format 7 writes an empty text, which still counts as an update because it
// differs from the marker.
INSTANTIATE_TEST_SUITE_P(Formats, CountDownFormatTest,
                         ::testing::Values(FormatCase{CountDownFormat::M_S, 65.5f, "01:05"},
                                           FormatCase{CountDownFormat::H_M_S, 65.5f, "00:01:05"},
                                           FormatCase{CountDownFormat::D_H_M_S, 65.5f, "00:01:05"},
                                           FormatCase{CountDownFormat::M_S, 3725.5f, "01:02:05"},
                                           FormatCase{CountDownFormat::H_M_S, 90061.5f, "01:01:01"},
                                           FormatCase{CountDownFormat::D_H_M_S, 90061.5f, "1天01:01:01"},
                                           FormatCase{static_cast<CountDownFormat>(7), 65.5f, ""}),
                         [](const auto& info) {
                             // gtest wants unique names of letters, digits and underscores, so a
                             // format without a name needs the substitute "Unknown".
                             std::string_view format = ToString(info.param.format);
                             return std::string(format.empty() ? "Unknown" : format) + "_" +
                                    test::ReadableNumber(info.param.count) + "s";
                         });

TEST_F(CountDownTest, ATemplateBindsTheLabelAndTheFormat) {
    // Both registrations come before the template is built, as Text and CountDown are created by
    // their type names.
    engine::RegisterUiComponents();
    RegisterFoundationComponents();
    // The string "Time" in m_time is resolved to the Text on the child of that name, and the
    // number 0 selects M_S.
    const auto tpl = nlohmann::json::parse(R"({"name": "Timer",
        "components": [{"type": "CountDown", "m_time": "Time", "m_Format": 0}],
        "children": [{"name": "Time", "components": [{"type": "Text"}]}]})");
    std::vector<std::string> errors;
    GameObject* timer = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* bound = timer->GetComponent<CountDown>();
    EXPECT_EQ(bound->m_Format, CountDownFormat::M_S);
    ASSERT_NE(bound->m_time, nullptr);
    EXPECT_EQ(bound->m_time->gameObject()->name(), "Time");
    bound->StartCountDown(10, {});
    // A single frame is enough for the first update: a little less than 10 s is left, which is cut
    // to 9.
    Frames(1);
    EXPECT_EQ(bound->m_time->text(), "00:09");
}

}  // namespace
}  // namespace zumzum::test
