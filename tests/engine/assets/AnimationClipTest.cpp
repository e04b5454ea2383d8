/*
 * Parses animation clips from JSON text and checks the length, events, frames and defaults that
 * come out. Parse takes the text, a fallback name and an origin; on bad input it returns null and
 * logs one error that names the origin. The refusal tests therefore look at both the result and
 * the captured log.
 */
#include "engine/assets/AnimationClip.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(AnimationClipTest, ADescriptionGivesLengthAndEventsInOrder) {
    auto clip = AnimationClip::Parse(
        R"({"length": 1.5, "events": [{"time": 1.5, "functionName": "OnEnd"}, {"time": 0, "functionName": "OnStart"}]})",
        "attack", "attack.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "attack");
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    ASSERT_EQ(clip->events().size(), 2u);
    // Events keep the order of the description and aren't sorted by time: the one at 1.5 s stays
    // first. Its time equals the clip's length, which is still allowed.
    EXPECT_EQ(clip->events()[0].functionName, "OnEnd");
    EXPECT_FLOAT_EQ(clip->events()[1].time, 0);
    // A length of zero is valid, and the events list may be left out.
    auto still = AnimationClip::Parse(R"({"length": 0})", "still", "still.json");
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(still->events().empty());
}

TEST(AnimationClipTest, FramesShareTheLengthEvenly) {
    auto clip = AnimationClip::Parse(
        R"({"length": 1, "loop": true, "frameRate": 30, "frames": [{"sprite": "a"},
            {"sprite": "b", "offset": [1, 2], "scale": 1.5, "tint": [1, 0, 0, 0.5]}]})",
        "walk", "walk.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isLooping());
    EXPECT_FLOAT_EQ(clip->frameRate(), 30);
    // Two frames in 1 s get 0.5 s apiece, and a boundary belongs to the later frame: 0.49 gives
    // "a", 0.5 gives "b".
    EXPECT_EQ(clip->FrameAt(0.49f)->sprite, "a");
    const AnimationFrame* second = clip->FrameAt(0.5f);
    EXPECT_EQ(*second,
              (AnimationFrame{.sprite = "b", .offset = {1, 2}, .scale = 1.5f, .tint = {1, 0, 0, 0.5f}}));
    // Times past the end hold the last frame even though this clip loops. Wrapping 7 s into a 1 s
    // clip would give 0 and so "a"; FrameAt leaves that to its caller.
    EXPECT_EQ(clip->FrameAt(7)->sprite, "b");
    auto plain = AnimationClip::Parse(R"({"length": 1})", "plain", "plain.json");
    // A name inside the description wins over the one passed in.
    EXPECT_EQ(AnimationClip::Parse(R"({"length": 1, "name": "idle"})", "Avatar_idle", "a.json")->name(), "idle");
    EXPECT_FALSE(plain->isLooping());
    EXPECT_FLOAT_EQ(plain->frameRate(), AnimationClip::kDefaultFrameRate);
    EXPECT_EQ(plain->FrameAt(0), nullptr);
}

TEST(AnimationClipTest, MalformedDescriptionsAreRefusedWithTheirOrigin) {
    // Each text fails for one reason, such as a missing length, an event at 2 s in a clip of 1 s,
    // or a frame rate of zero.
    const char* texts[] = {
        "[]",
        R"({})",
        R"({"length": -1})",
        R"({"length": "1"})",
        R"({"length": 1, "events": {}})",
        R"({"length": 1, "events": [{"time": 2, "functionName": "Late"}]})",
        R"({"length": 1, "events": [{"time": 0.5, "functionName": ""}]})",
        R"({"length": 1, "events": [{"functionName": "NoTime"}]})",
        R"({"length": 1, "frames": {}})",
        R"({"length": 1, "frames": [{"sprite": 3}]})",
        R"({"length": 1, "frames": [{"offset": [1]}]})",
        R"({"length": 1, "frames": [{"tint": [1, 1, 1, "x"]}]})",
        R"({"length": 1, "loop": 1})",
        R"({"length": 1, "frameRate": 0})",
        R"({"length": 1, "name": ""})",
    };
    for (const char* text : texts) {
        // A new capture for each text keeps the count of one line free of earlier messages.
        zumzum::test::LogCapture log;
        EXPECT_EQ(AnimationClip::Parse(text, "c", "Clips/c.json"), nullptr) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_TRUE(log.Contains("Clips/c.json")) << text;
    }
}

TEST(AnimationClipTest, AMalformedEventIsNamedByItsPlaceHoweverDeepItNests) {
    // The brackets balance, so this is well-formed JSON with arrays nested 100000 deep where an
    // event object belongs. The message names the event by its position, counted from 1, and must
    // come out without one stack frame per nesting level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    zumzum::test::LogCapture log;
    EXPECT_EQ(AnimationClip::Parse(R"({"length": 1, "events": [)" + deep + "]}", "c", "Clips/c.json"),
              nullptr);
    EXPECT_TRUE(log.Contains("animation clip 'Clips/c.json' not loaded: malformed event #1"))
        << log.lines.at(0).text;
}

}  // namespace
}  // namespace engine
