// The Android class interface on the desktop runtime: classes by full name, typed results, Java errors,
// the JSON object class, messages delivered in a later frame to the named object, and the call log with
// its secrets kept out.
#include "engine/android/AndroidRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidMessageReceiver.h"
#include "engine/android/JsonObjectClass.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/RecordingAndroidClass.h"
#include "support/TempDir.h"

namespace zumzum::test {
namespace {
using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

// Stands in for a game object component that takes messages. Returning false for a method it
// doesn't know is what leads the runtime to warn that the object has no such method.
class Listener final : public engine::AndroidMessageReceiver {
  public:
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (method != "OnAnswer") return false;
        heard.push_back(text);
        // Sends from inside a delivery, to show that the new message is held back rather than
        // delivered in the same pass.
        if (text == "again") engine::AndroidRuntime::Main().SendMessage("Host", "OnAnswer", "later");
        return true;
    }
    std::vector<std::string> heard;
};

class AndroidRuntimeTest : public EngineTest {};

TEST_F(AndroidRuntimeTest, CallsReachTheClassByFullNameWithTheirArgumentsInOrderAndTypedResults) {
    // The recording is shared with the runtime: answers set here by method name are what later
    // calls return, and calls collects what was called.
    auto recording = RecordingAndroidClass::Register("com.example.Sdk");
    recording->answers["isReady"] = true;
    // Wrapped in std::string so that the stored type is the one Call<std::string> asks for.
    recording->answers["name"] = std::string("desk");
    AndroidJavaClass bound("com.example.Sdk");
    ASSERT_TRUE(bound.IsBound());
    // getInstance needs no prepared answer and leaves no entry in the calls compared below.
    const AndroidJavaObject instance = bound.CallStatic<AndroidJavaObject>("getInstance");
    ASSERT_FALSE(instance.IsNull());
    EXPECT_EQ(instance.ClassName(), "com.example.Sdk");
    EXPECT_TRUE(engine::Call<bool>(instance, "isReady"));
    EXPECT_EQ(engine::Call<std::string>(instance, "name"), "desk");
    // Covers the argument types in one call: text is recorded in quotes, 2.5 with six decimals,
    // and the order is kept.
    engine::Call(instance, "send", std::string("e"), 3, 2.5, false);
    bound.CallStatic("open", std::string("x"));
    EXPECT_EQ(recording->calls,
              (std::vector<std::string>{"isReady()", "name()", "send(\"e\", 3, 2.500000, false)",
                                        "static open(\"x\")"}));
}

TEST_F(AndroidRuntimeTest, AMissingClassOrAResultOfAnotherTypeAnswersEmptyWithAnErrorLine) {
    // Created before the first lookup, because the error line for the missing class is written
    // while the class object is constructed.
    LogCapture log;
    AndroidJavaClass missing("com.example.Missing");
    EXPECT_FALSE(missing.IsBound());
    EXPECT_TRUE(log.Contains("no class com.example.Missing"));
    // Calls on an unbound class or a null object return the empty value of the asked type, here a
    // null object and false, and don't throw.
    EXPECT_TRUE(missing.CallStatic<AndroidJavaObject>("getInstance").IsNull());
    EXPECT_FALSE(engine::Call<bool>(AndroidJavaObject{}, "isReady"));
    auto recording = RecordingAndroidClass::Register("com.example.Sdk");
    // A string where the caller asks for a bool: the answer isn't converted, so the call gives
    // false and logs an error.
    recording->answers["isReady"] = std::string("yes");
    const auto instance = AndroidJavaClass("com.example.Sdk").CallStatic<AndroidJavaObject>("getInstance");
    EXPECT_FALSE(engine::Call<bool>(instance, "isReady"));
    EXPECT_TRUE(log.Contains("isReady answered a value of another type"));
}

TEST_F(AndroidRuntimeTest, TheJsonObjectClassTakesOnlyAnObjectsText) {
    const AndroidJavaObject object =
        engine::AndroidCalls::New(engine::JsonObjectClass::kClassName, {R"({"a":1})"});
    ASSERT_FALSE(object.IsNull());
    // toString hands back the text the object was made from.
    EXPECT_EQ(engine::Call<std::string>(object, "toString"), R"({"a":1})");
    // An array, a bare null, a cut-off object and an empty text: each raises the Java exception,
    // since only a whole object is accepted.
    for (const char* text : {"[1]", "null", "{", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::AndroidCalls::New(engine::JsonObjectClass::kClassName, {std::string(text)}),
                     engine::AndroidJavaException);
    }
    // Unlike a missing class, an unknown method on this class throws.
    EXPECT_THROW(engine::Call(object, "nope"), engine::AndroidJavaException);
}

TEST_F(AndroidRuntimeTest, AMessageArrivesInTheNextFrameNeverInsideTheCall) {
    // Messages find their target by object name, so the object must be called Host.
    auto* listener = engine::GameObject::Create("Host")->AddComponent<Listener>();
    engine::AndroidRuntime::Main().SendMessage("Host", "OnAnswer", "one");
    engine::AndroidRuntime::Main().SendMessage("Host", "OnAnswer", "again");
    // SendMessage only queues; nothing may be heard until a frame runs.
    EXPECT_TRUE(listener->heard.empty());
    Frames(1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"one", "again"}));
    // The message sent while "again" was being delivered arrives in this second frame.
    Frames(1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"one", "again", "later"}))
        << "a message sent while delivering waits for the next frame";
}

TEST_F(AndroidRuntimeTest, AMessageToNoObjectOrNoMethodIsOneWarningAndTheOthersStillArrive) {
    LogCapture log;
    auto* listener = engine::GameObject::Create("Host")->AddComponent<Listener>();
    // The two messages that can't be delivered are queued ahead of the good one, so "kept"
    // arriving shows that they don't stop the delivery.
    engine::AndroidRuntime::Main().SendMessage("Nobody", "OnAnswer", "lost");
    engine::AndroidRuntime::Main().SendMessage("Host", "OnOther", "lost");
    engine::AndroidRuntime::Main().SendMessage("Host", "OnAnswer", "kept");
    Frames(1);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.Contains("no object Nobody"));
    EXPECT_TRUE(log.Contains("Host has no method OnOther"));
}

// A file that can't be opened reads as empty text. The check that no secret appears would pass on
// that, so the test also looks for entries that must be there.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(AndroidRuntimeTest, TheCallLogKeepsEveryCallAndMessageWithSecretsRedactedEverywhere) {
    TempDir folder;
    engine::AndroidCallLog& log = engine::AndroidRuntime::Main().CallLog();
    // Set before the first call, so that getInstance is among the five lines counted at the end.
    log.SetFile(folder / "calls.jsonl");
    // One secret is the start of the other, and the shorter is added first. Replacing the shorter
    // one first would turn key-1234 into <redacted>4, but the argument must come out as <redacted>
    // alone, so the longer match has to win whatever the order of adding.
    log.AddSecret("key-123");
    log.AddSecret("key-1234");
    RecordingAndroidClass::Register("com.example.Sdk");
    const auto instance = AndroidJavaClass("com.example.Sdk").CallStatic<AndroidJavaObject>("getInstance");
    engine::Call(instance, "initialize", std::string("key-1234"), 7);
    // Here the secret is only part of a value inside a JSON text: just that part is replaced, and
    // the x after it stays.
    const AndroidJavaObject params =
        engine::AndroidCalls::New(engine::JsonObjectClass::kClassName, {R"({"AppID":"key-123x"})"});
    engine::Call(instance, "start", params);
    // No object named Host exists and no frame runs, so the entry has to be written when the
    // message is sent, not when it is delivered.
    engine::AndroidRuntime::Main().SendMessage("Host", "OnAnswer", "unit key-123 shown");
    const std::string text = Read(folder / "calls.jsonl");
    // Searching for the shorter secret finds the longer one too.
    EXPECT_EQ(text.find("key-123"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("method":"initialize","args":["<redacted>",7])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<redacted>x)"), std::string::npos) << "inside a JSON object's text";
    EXPECT_NE(
        text.find(R"({"call":"message","object":"Host","method":"OnAnswer","text":"unit <redacted> shown"})"),
        std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5)
        << "getInstance, initialize, new, start, message\n"
        << text;
}

}  // namespace
}  // namespace zumzum::test
