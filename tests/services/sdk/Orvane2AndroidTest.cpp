// The generic framework caller: its one binding with the load line, static calls against calls on the
// class handle with the one text, the dictionary form, and the desktop stand-in taking both in the log.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/core/MyDebug.h"
#include "services/sdk/Orvane2Android.h"
#include "services/sdk/desktop/DesktopSdk.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/RecordingAndroidClass.h"
#include "support/TempDir.h"

namespace zumzum::test {
namespace {
using Lines = std::vector<std::string>;

class Orvane2AndroidTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The switch is static and outlives the fixture, so TearDown turns it off again for the
        // tests that follow.
        MyDebug::isLog = true;
    }
    void TearDown() override {
        MyDebug::isLog = false;
        EngineTest::TearDown();
    }
    // Drops everything but the text of each line, so a test can compare the whole log in order.
    Lines Logged() const {
        Lines texts;
        for (const LoggedLine& line : log.lines)
            texts.push_back(line.text);
        return texts;
    }

    LogCapture log;
};

// Two loads give one load line. Call adds no log line of its own, while StaticCall logs its method
// and text.
TEST_F(Orvane2AndroidTest, LoadingBindsOnceAndCallsGoStaticOrToTheClassHandleWithTheOneText) {
    auto framework = RecordingAndroidClass::Register(Orvane2Android::kClassName);
    Orvane2Android::Loading();
    Orvane2Android::Loading();
    Orvane2Android::StaticCall("open", "x");
    Orvane2Android::Call("close", "y");

    EXPECT_EQ(framework->calls, (Lines{"static open(\"x\")", "close(\"y\")"}));
    EXPECT_EQ(framework->instancesAsked, 0) << "no singleton: the class handle itself is called";
    EXPECT_EQ(Logged(),
              (Lines{"<b><color=#00ff00>com.ostrabel.sdk.framework.AndroidFun => 加载成功</color></b>",
                     "<b><color=#DD0000>Orvane2Android -> StaticCall(open,x)</color></b>"}))
        << "the load line is written once";
}

// No recorder is registered here, so both calls run against an unbound class and must simply
// return.
TEST_F(Orvane2AndroidTest, AMissingClassWritesTheFailedLoadLineAndItsCallsAnswerNothing) {
    Orvane2Android::Loading();
    Orvane2Android::StaticCall("open", "x");
    Orvane2Android::Call("open", "x");
    EXPECT_TRUE(
        log.Contains("<b><color=#DD0000>com.ostrabel.sdk.framework.AndroidFun => 加载失败</color></b>"));
    EXPECT_FALSE(Orvane2Android::Afun().IsBound());
}

// "fun" and "static" steer the call and are left out of the text: fun=open, static=1, a=b becomes
// static open with {{a = b}}. Key order does not matter, "fun" alone passes {}, and without "fun"
// nothing is called.
TEST_F(Orvane2AndroidTest, SendTakesTheMethodFromFunAndTheStaticFlagAndPassesTheRestAsAPairList) {
    struct Case {
        StringDictionary dic;
        Lines calls;
    };
    auto Dic = [](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        StringDictionary dic;
        for (const auto& [key, value] : pairs)
            dic.Set(key, value);
        return dic;
    };
    for (const Case& c :
         {Case{Dic({{"fun", "open"}, {"static", "1"}, {"a", "b"}}), {"static open(\"{{a = b}}\")"}},
          Case{Dic({{"fun", "open"}, {"a", "b"}}), {"open(\"{{a = b}}\")"}},
          Case{Dic({{"a", "b"}, {"static", "1"}, {"fun", "go"}}), {"static go(\"{{a = b}}\")"}},
          Case{Dic({{"fun", "open"}}), {"open(\"{}\")"}}, Case{Dic({{"a", "b"}, {"static", "1"}}), {}}}) {
        // Registered anew for each case, so the compared list holds that case's call alone.
        auto framework = RecordingAndroidClass::Register(Orvane2Android::kClassName);
        Orvane2Android::Send(c.dic);
        EXPECT_EQ(framework->calls, c.calls) << c.calls.size();
    }
}

TEST_F(Orvane2AndroidTest, TheDesktopStandInTakesBothCallsAndTheLogKeepsTheirShape) {
    TempDir folder;
    DesktopSdk::Install({});
    DesktopSdk::LogCallsIn(folder / "");
    Orvane2Android::StaticCall("open", "x");
    Orvane2Android::Call("close", "y");

    // The log holds one JSON object a line; "static" or "instance" tells the two kinds of call
    // apart.
    std::ifstream file(folder / engine::AndroidCallLog::kFileName);
    Lines written;
    for (std::string line; std::getline(file, line);)
        written.push_back(line);
    EXPECT_EQ(
        written,
        (Lines{
            R"({"call":"static","class":"com.ostrabel.sdk.framework.AndroidFun","method":"open","args":["x"]})",
            R"({"call":"instance","class":"com.ostrabel.sdk.framework.AndroidFun","method":"close","args":["y"]})"}));
}

}  // namespace
}  // namespace zumzum::test
