/*
 * Plays clips on audio sources and checks both isPlaying and the events that reach the backend.
 * The fixture installs a recording backend, so every start, stop and volume change can be read
 * back as a list. Time moves only when a test steps frames of a sixtieth of a second, and the
 * shared clip lasts half a second. A clip that runs out adds no Stop event; Stop appears when a
 * sound is cut short.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/ReadableName.h"
#include "support/SilentClip.h"

namespace {

using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;
using Kind = engine::AudioEvent::Kind;

// The half-second clip therefore lasts 30 frames, the number behind the frame counts in the tests
// below.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        // This override replaces the base version, so the engine's own setup has to be called by
        // hand, and before the audio output is touched.
        EngineTest::SetUp();
        // The fixture only borrows the backend: it keeps a plain pointer and never deletes it.
        recorder = &engine::AudioOutput::Main().Use<engine::RecordingAudioBackend>();
        halfSecond = zumzum::test::SilentClip("Half", 0.5);
        ASSERT_NE(halfSecond, nullptr);
    }
    AudioSource* NewSource(const char* name = "speaker") {
        AudioSource* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(halfSecond);
        return source;
    }
    // Reduces the events to their kinds, so tests can compare order and count without spelling out
    // times and voices.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const AudioEvent& e : recorder->events())
            kinds.push_back(e.kind);
        return kinds;
    }

    engine::RecordingAudioBackend* recorder = nullptr;
    std::shared_ptr<const engine::AudioClip> halfSecond;
};

class AudioTimeScaleTest : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

TEST_P(AudioTimeScaleTest, AClipPlaysForItsLengthInRealTime) {
    // At scale 0 scaled time stands still and at 3 it runs three times as fast, yet the clip must
    // end on the same frame, so playback has to follow unscaled time.
    engine::Time::SetTimeScale(GetParam());
    AudioSource* source = NewSource();
    source->Play();
    // 29 frames are about 0.483 s, just short of the end; the next one reaches 0.5 s.
    Frames(29, kFrame);
    EXPECT_TRUE(source->isPlaying()) << "ended early at " << engine::Time::unscaledTime();
    Frames(1, kFrame);
    EXPECT_FALSE(source->isPlaying()) << "still playing at " << engine::Time::unscaledTime();
}

// GoogleTest does not accept a dot in a test name, so a value such as 0.25 has to be rewritten.
INSTANTIATE_TEST_SUITE_P(Scales, AudioTimeScaleTest, ::testing::Values(1.0f, 0.0f, 0.25f, 3.0f),
                         [](const auto& info) { return "Scale" + zumzum::test::ReadableNumber(info.param); });

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    AudioSource* source = NewSource();
    source->SetLoop(true);
    source->Play();
    // Ten seconds, or twenty times the length of the clip. The event list below still holds a
    // single Play, so going round the loop starts no new voice.
    Frames(600, kFrame);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
    EXPECT_TRUE(recorder->events()[0].loop);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheStart) {
    AudioSource* source = NewSource();
    source->Play();
    Frames(20, kFrame);
    source->Play();
    Frames(20, kFrame);  // 0.67 s after the first start, 0.33 s after the second
    EXPECT_TRUE(source->isPlaying());
    // Now 30 frames have passed since the second start, which is the full length of the clip.
    Frames(10, kFrame);
    EXPECT_FALSE(source->isPlaying());
    // The Stop belongs to the restart, which ends the old sound before starting the new one. The
    // natural end at the last frame adds nothing.
    ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
    EXPECT_NEAR(recorder->events()[2].time, 20 * kFrame, 1e-6);
}

TEST_F(AudioSourceTest, OverlappingSourcesEachEndAfterTheirOwnStart) {
    AudioSource* first = NewSource("first");
    AudioSource* second = NewSource("second");
    first->Play();
    Frames(15, kFrame);
    second->Play();
    // The first source reaches its 30th frame here while the second is only at its 15th.
    Frames(15, kFrame);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    Frames(15, kFrame);
    EXPECT_FALSE(second->isPlaying());
    // Each source gets its own voice, so stopping or changing one cannot touch the other.
    EXPECT_NE(recorder->events()[0].voice, recorder->events()[1].voice);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingSound) {
    struct Case {
        float set;
        float stored;
    };
    // NaN needs its own rule: it compares false with everything, so std::clamp would pass it
    // through. It is stored as 0.
    for (const Case& c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        SCOPED_TRACE(c.set);
        // No frame runs in this loop, so sources from earlier rounds stay alive; clearing removes
        // the events they caused.
        recorder->ClearEvents();
        AudioSource* source = NewSource();
        source->SetVolume(c.set);
        EXPECT_EQ(source->volume(), c.stored);
        EXPECT_TRUE(recorder->events().empty()) << "a silent source changed a voice";
        // 0.5 differs from every stored value in the table, so the later call is a real change and
        // has to reach the voice as a Volume event.
        source->SetVolume(0.5f);
        source->Play();
        source->SetVolume(c.set);
        ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Volume}));
        EXPECT_EQ(recorder->events()[0].volume, 0.5f);
        EXPECT_EQ(recorder->events()[1].volume, c.stored);
    }
}

TEST_F(AudioSourceTest, TheLoopFlagTakesEffectAtTheNextPlay) {
    AudioSource* source = NewSource();
    source->Play();
    source->SetLoop(true);
    // The flag was set during the sound, so that sound still ends after its 30 frames. The 60
    // frames after the second Play would cover the clip twice.
    Frames(30, kFrame);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Frames(60, kFrame);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsTheSoundTheSameClipDoesNot) {
    AudioSource* source = NewSource();
    source->Play();
    // Setting the clip that is already set must not interrupt it. The other clip has the same
    // length, so what counts is which clip it is, not how long it lasts.
    source->SetClip(halfSecond);
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(zumzum::test::SilentClip("Other", 0.5));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->events().empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingSilencesAndADisabledSourceRefusesToPlay) {
    AudioSource* disabled = NewSource("disabled");
    AudioSource* deactivated = NewSource("deactivated");
    AudioSource* destroyed = NewSource("destroyed");
    for (AudioSource* source : {disabled, deactivated, destroyed})
        source->Play();
    disabled->SetEnabled(false);
    deactivated->gameObject()->SetActive(false);
    engine::Object::Destroy(destroyed->gameObject());
    // The frame lets the requested destruction take place. It is far shorter than the clip, so
    // none of the three Stops can be a natural end.
    Frames(1, kFrame);
    EXPECT_EQ(Kinds(),
              (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Play, Kind::Stop, Kind::Stop, Kind::Stop}));

    zumzum::test::LogCapture log;
    // Only the first two sources are tried again; the third was destroyed, and its pointer must
    // not be used any more.
    disabled->Play();
    deactivated->Play();
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_FALSE(deactivated->isPlaying());
    EXPECT_TRUE(log.Contains("'disabled' cannot play"));
    EXPECT_TRUE(log.Contains("'deactivated' cannot play"));
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotTheSound) {
    AudioSource* original = NewSource("template");
    original->SetVolume(0.4f);
    original->SetLoop(true);
    original->Play();
    AudioSource* copy = GameObject::Instantiate(*original->gameObject())->GetComponent<AudioSource>();
    // The copy shares the clip object itself, as the comparison is between pointers.
    EXPECT_EQ(copy->clip(), halfSecond);
    EXPECT_EQ(copy->volume(), 0.4f);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->isPlaying());
    // Stopping the copy must leave the original playing, which would fail if the copy had taken
    // over its voice.
    copy->Stop();
    EXPECT_TRUE(original->isPlaying());
}

}  // namespace
