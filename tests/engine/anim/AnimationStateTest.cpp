/*
 * Steps an AnimationState by hand and checks which events and ends its listeners hear, and in what
 * order. Play starts an animation on track 0 and hooks one recorder to the returned entry, while a
 * second recorder listens on the state itself; each test then calls Update with chosen steps and
 * compares the two lists. The attack animation lasts 0.75 s, and the expected results rest on that
 * length and on its two events, swing and hit.
 */
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::AnimationEvent;
using engine::AnimationState;
using engine::Callback;
using engine::TrackEntry;

// Records what an animation state reports, through listeners bound by identity.
struct Recorder {
    // Events and ends go into one list, so their order relative to each other is checked as well.
    std::vector<std::string> seen;
    void OnComplete(TrackEntry& entry) { seen.push_back("complete " + entry.Animation().name()); }
    void OnEvent(TrackEntry&, const AnimationEvent& event) { seen.push_back(event.functionName); }
    auto Complete() { return Callback<void(TrackEntry&)>::bind<&Recorder::OnComplete>(this); }
    auto Event() {
        return Callback<void(TrackEntry&, const AnimationEvent&)>::bind<&Recorder::OnEvent>(this);
    }
};

class AnimationStateTest : public ::testing::Test {
  protected:
    AnimationState state{zumzum::test::SampleSkeleton()};
    // One hears a single track entry, the other all that reaches the state.
    Recorder entry, all;
    // The entry is used unchecked, so the name must exist in the sample skeleton; for an unknown
    // name SetAnimation returns null. Hooking up after SetAnimation is early enough, as events
    // come out during Update.
    TrackEntry* Play(const char* name, bool loop) {
        TrackEntry* played = state.SetAnimation(0, name, loop);
        played->Complete.Add(entry.Complete());
        played->Event.Add(entry.Event());
        return played;
    }
    void SetUp() override {
        state.Complete.Add(all.Complete());
        state.Event.Add(all.Event());
    }
};

TEST_F(AnimationStateTest, EventsAndTheEndFireAtTheDataTimesEntryFirst) {
    Play("attack", false);
    // The steps add up to 0.25, 0.5, 0.625 and 0.75 s. These are exact in binary floating point,
    // so an event lying right on a step's end isn't missed through rounding.
    state.Update(0.25f);
    EXPECT_EQ(entry.seen, std::vector<std::string>{"swing"});
    state.Update(0.25f);
    EXPECT_EQ(entry.seen, (std::vector<std::string>{"swing", "hit"}));
    state.Update(0.125f);
    EXPECT_EQ(entry.seen.size(), 2u);
    state.Update(0.125f);
    EXPECT_EQ(entry.seen, (std::vector<std::string>{"swing", "hit", "complete attack"}));
    EXPECT_EQ(all.seen, entry.seen);
    // Time far past the end must bring neither the events nor the end again.
    state.Update(5);
    EXPECT_EQ(entry.seen.size(), 3u) << "an animation played once ends once";
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
}

TEST_F(AnimationStateTest, ALoopingEntryReportsEveryLoopAndItsEventsAgain) {
    Play("attack", true);
    state.Update(2.0f);  // two loops and two thirds of one in one step
    EXPECT_EQ(entry.seen, (std::vector<std::string>{"swing", "hit", "complete attack", "swing", "hit",
                                                    "complete attack", "swing", "hit"}));
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 2.0f);
    // The track time runs on across loops, while the animation time wraps: 2.0 - 2 * 0.75 = 0.5,
    // which is far enough for the third swing and hit.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 0.5f);
}

TEST_F(AnimationStateTest, TimeScalesOfTheStateAndTheEntryMultiply) {
    TrackEntry* attack = Play("attack", false);
    // Each step is multiplied by both scales: 0.25 * 2 * 0.5 moves 0.25 s and reaches swing, then
    // 0.125 * 4 * 0.5 moves another 0.25 s and reaches hit.
    state.SetTimeScale(2);
    attack->SetTimeScale(0.5f);
    state.Update(0.25f);
    EXPECT_EQ(entry.seen, std::vector<std::string>{"swing"});
    state.SetTimeScale(4);
    state.Update(0.125f);
    EXPECT_EQ(entry.seen, (std::vector<std::string>{"swing", "hit"}));
    // A scale of 0 freezes the track however long the step.
    state.SetTimeScale(0);
    state.Update(10);
    EXPECT_EQ(entry.seen.size(), 2u);
}

TEST_F(AnimationStateTest, AListenerThatPlaysTheNextAnimationStopsTheReplacedOne) {
    TrackEntry* attack = Play("attack", true);
    // The callback keeps a pointer to this object, so it has to stay alive through the updates
    // below.
    struct Chain {
        AnimationState* state;
        void Next(TrackEntry&) { state->SetAnimation(0, "die", false); }
    } chain{&state};
    // Added after the recorder's own listener. The step of 2.0 s would take in more than two
    // loops, but the switch at the first end cuts the rest off.
    attack->Complete.Add(Callback<void(TrackEntry&)>::bind<&Chain::Next>(&chain));
    state.Update(2.0f);
    // The entry's own listeners hear its end; nothing more of the replaced loop reaches the state's.
    EXPECT_EQ(entry.seen, (std::vector<std::string>{"swing", "hit", "complete attack"}));
    EXPECT_EQ(all.seen, (std::vector<std::string>{"swing", "hit"}));
    EXPECT_EQ(state.GetCurrent(0)->Animation().name(), "die");
    state.Update(0.5f);
    EXPECT_EQ(all.seen.back(), "complete die");
}

TEST_F(AnimationStateTest, ListenersAreRemovedByIdentity) {
    TrackEntry* attack = Play("attack", false);
    // Event() builds a new callback, which still matches the one added in Play because it names
    // the same method and the same object.
    attack->Event.Remove(entry.Event());
    state.Complete.Remove(all.Complete());
    // One second covers the whole animation, so each recorder shows just the kind of report it
    // still listens for.
    state.Update(1);
    EXPECT_EQ(entry.seen, std::vector<std::string>{"complete attack"});
    EXPECT_EQ(all.seen, (std::vector<std::string>{"swing", "hit"}));
}

TEST_F(AnimationStateTest, UnknownNamesAndClearedTracksPlayNothing) {
    zumzum::test::LogCapture log;
    Play("idle", true);
    // A failed lookup returns null and logs the name, and idle stays on the track.
    EXPECT_EQ(state.SetAnimation(0, "walk", true), nullptr);
    EXPECT_TRUE(log.Contains("walk"));
    EXPECT_EQ(state.GetCurrent(0)->Animation().name(), "idle");
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // Updating with no track must be harmless, and there is no frame to draw.
    state.Update(3);
    EXPECT_TRUE(entry.seen.empty());
    EXPECT_EQ(state.CurrentFrame(), nullptr);
}

}  // namespace
