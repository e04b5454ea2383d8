/*
 * Checks the number count-up that NumberTween runs on a text label. A test starts a count,
 * advances frames and compares the label's string; the steps of 0.25 s and 0.125 s are exact in
 * binary, so the elapsed times add up without rounding error. Whole numbers are shown rounded
 * down, while decimal counts use a grouped form with two decimals. The locale fixture builds on
 * the plain one and swaps the process-wide locale around each test, to show that the decimal form
 * does not depend on it.
 */
#include "battle/visual/NumberTween.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

using engine::Text;

class NumberTweenTest : public test::EngineTest {
  protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        EngineTest::SetUp();
        text = engine::GameObject::Create("Gold")->AddComponent<Text>();
        // A known starting text lets a test tell an untouched label from one that was written to.
        text->SetText("before");
    }

    Text* text = nullptr;
};

TEST_F(NumberTweenTest, WholeNumbersCountUpOverTheTimeAndEndOnTheNewScore) {
    NumberTween::TweenNumber(text, 0, 1000, 1);
    struct Case {
        float elapsed;
        const char* shown;
    };
    // A quarter of the way, rounded down, at every quarter second.
    for (Case c :
         {Case{0.25f, "250"}, Case{0.5f, "500"}, Case{0.75f, "750"}, Case{1, "1000"}, Case{1.5f, "1000"}}) {
        // The cases are in rising order, so each one only adds the frames still needed. The last
        // lies half a second past the end and shows that the final score stays.
        while (engine::Time::unscaledTime() < c.elapsed)
            Frames(1, kFrame);
        EXPECT_EQ(text->text(), c.shown) << "after " << c.elapsed << " s";
    }
}

TEST_F(NumberTweenTest, WholeNumbersRoundDownAndCountDownToo) {
    NumberTween::TweenNumber(text, "Lv.", " gold", 10, 0, 1);
    Frames(1, kFrame);
    EXPECT_EQ(text->text(), "Lv.7 gold") << "7.5 shows as 7";
    // Half a frame brings the elapsed time to 0.375 s, and 10 - 10 * 0.375 = 6.25.
    Frames(1, 0.125f);
    EXPECT_EQ(text->text(), "Lv.6 gold") << "6.25 shows as 6";
    Frames(4, kFrame);
    EXPECT_EQ(text->text(), "Lv.0 gold");
}

TEST_F(NumberTweenTest, EqualScoresShowAtOnceWithAPrefixAndLeaveTheTextWithout) {
    NumberTween::TweenNumber(text, "x", "", 7, 7, 1);
    EXPECT_EQ(text->text(), "x7");
    text->SetText("before");
    // The overloads without prefix and suffix write nothing when both scores match, for whole
    // numbers and for decimals.
    NumberTween::TweenNumber(text, 7, 7, 1);
    NumberTween::TweenNumber(text, 2.5f, 2.5f, 1);
    Frames(2, kFrame);
    EXPECT_EQ(text->text(), "before");
    NumberTween::TweenNumber(text, "", "%", 2.5f, 2.5f, 1);
    EXPECT_EQ(text->text(), "2.5%") << "the plain number, not the two-decimal form";
}

TEST_F(NumberTweenTest, CountingFollowsRealTimeWhateverTheTimeScale) {
    for (float scale : {0.0f, 2.0f}) {
        engine::Time::SetTimeScale(scale);
        NumberTween::TweenNumber(text, 0, 100, 1);
        // Half of the one second count gives 50 at either scale. Scaled time would leave it at 0
        // when paused and finish it at double speed.
        Frames(2, kFrame);
        EXPECT_EQ(text->text(), "50") << "time scale " << scale;
        Frames(2, kFrame);
        EXPECT_EQ(text->text(), "100") << "time scale " << scale;
    }
}

TEST_F(NumberTweenTest, AFreedTextEndsTheCount) {
    const engine::TweenHandle count = NumberTween::TweenNumber(text, 0, 100, 1);
    ASSERT_TRUE(count.IsPlaying());
    engine::Object::Destroy(text->gameObject());
    // Three frames are 0.75 s, short of the count's full second, so it can only have stopped
    // because its label is gone.
    Frames(3, kFrame);
    EXPECT_FALSE(count.IsPlaying()) << "the count outlived its label";
}

TEST(NumberTweenFormatTest, TwoDecimalsWithGroupsAndATrailingSpace) {
    struct Case {
        float value;
        const char* text;
    };
    // 999.999 carries into a new group. 0.125 is an exact tie and rounds up, while 2.675f is
    // stored slightly below 2.675 and so rounds down. A negative value that rounds to zero loses
    // its sign.
    for (Case c :
         {Case{0, "0.00 "}, Case{5, "5.00 "}, Case{999.999f, "1,000.00 "}, Case{1234.5f, "1,234.50 "},
          Case{123456.25f, "123,456.25 "}, Case{1234567.5f, "1,234,567.50 "}, Case{-1234.5f, "-1,234.50 "},
          Case{0.125f, "0.13 "}, Case{2.675f, "2.67 "}, Case{-0.001f, "0.00 "}})
        EXPECT_EQ(NumberTween::GroupedTwoDecimals(c.value), c.text) << c.value;
}

/// A locale that writes numbers the German way: "," before decimals and "." between groups.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds a character of value 3, not the digit, which means groups of three digits
    // repeated to the left.
    std::string do_grouping() const override { return "\3"; }
};

class NumberTweenLocaleTest : public NumberTweenTest {
  protected:
    void SetUp() override {
        NumberTweenTest::SetUp();
        // The locale takes ownership of the facet, so nothing here deletes it. The call returns
        // the locale it replaces, which TearDown puts back because the setting outlives the test.
        previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    }
    void TearDown() override {
        std::locale::global(previous);
        NumberTweenTest::TearDown();
    }
    std::locale previous;
};

TEST_F(NumberTweenLocaleTest, DecimalTextsAreTheSameInEveryLocale) {
    // A stream picks up the global locale when it is constructed, so it has to be created after
    // SetUp has switched it.
    std::ostringstream german;
    german << 1234.5;
    ASSERT_EQ(german.str(), "1.234,5") << "the test's locale is in force";
    NumberTween::TweenNumber(text, "+", "gold", 0.0f, 1234567.5f, 1);
    Frames(2, kFrame);
    // Half of 1,234,567.50 is 617,283.75. The space before the suffix comes from the number format
    // itself, as the suffix passed in has none.
    EXPECT_EQ(text->text(), "+617,283.75 gold");
    Frames(2, kFrame);
    EXPECT_EQ(text->text(), "+1,234,567.50 gold");
    NumberTween::TweenNumber(text, 1.5f, 1234.5f, 1);
    Frames(4, kFrame);
    EXPECT_EQ(text->text(), "1,234.50 ");
    // Equal scores take the plain number path, which must also keep the point rather than write
    // 2,25.
    NumberTween::TweenNumber(text, "", "", 2.25f, 2.25f, 1);
    EXPECT_EQ(text->text(), "2.25");
}

}  // namespace
}  // namespace zumzum
