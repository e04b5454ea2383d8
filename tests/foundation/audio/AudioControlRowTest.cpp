// Sound-table rows played through the service: the shipped rows' clips come from the resource loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundInfo.gen.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/resources/ResourceFixture.h"
#include "support/FakePlayerStore.h"
#include "support/GeneratedTables.h"
#include "support/LogCapture.h"
#include "support/SilentClip.h"

namespace zumzum::test {
namespace {

using engine::AudioEvent;

// Rows of the shipped sound table.
constexpr int kButtonClick = 1;  // an effect, volume 0.8, two copies at once
constexpr int kMenuMusic = 3;    // music, volume 0.5, looping

// The resource tree built here holds only two clips, so a row naming another clip fails to load,
// which the last test relies on.
class AudioControlRowTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        GeneratedTables::Install();
        // These names have to match the clips the two shipped rows ask for, because the service
        // looks the audio up by the row's clip name.
        const std::vector<std::string> clips = {"Button_Click_Small", "MenuMusic"};
        std::vector<IndexRow> rows;
        std::vector<std::string> files;
        for (const std::string& clip : clips) {
            rows.push_back({clip, "AudioClip", "AudioClip"});
            files.push_back("Sounds/" + clip + ".wav");
            const std::vector<std::uint8_t> wav = SilentWav(1);
            Write(files.back(), std::string(wav.begin(), wav.end()));
        }
        WriteIndex(rows);
        WriteFolder("ResourceAudioClip", "AudioClip", clips, "audioClip", files);
        // The service comes last, once the tables and files its rows need are in place. It belongs
        // to its GameObject; the fixture only borrows the pointer.
        service = engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
    }
    static std::vector<AudioEvent> Plays() {
        std::vector<AudioEvent> plays;
        // The cast is to a reference, so a backend of another type throws std::bad_cast instead of
        // giving an empty list that would pass for silence.
        for (const AudioEvent& event :
             dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioOutput::Main().backend()).events())
            if (event.kind == AudioEvent::Kind::Play) plays.push_back(event);
        return plays;
    }

    // As a fixture member the store is constructed before SetUp runs, so it exists before the
    // service is created.
    FakePlayerStore store;
    AudioControl* service = nullptr;
};

TEST_F(AudioControlRowTest, AMusicRowStartsTheBackgroundTrack) {
    AudioControl::Play(SoundInfo::GetInfoById(kMenuMusic));
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "MenuMusic");
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.5f);
    EXPECT_TRUE(Plays()[0].loop);
    EXPECT_TRUE(service->m_BGMAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(service->m_BGMVolumecache, 0.5f);
}

TEST_F(AudioControlRowTest, AnEffectRowPlaysOnThePoolWithinItsOverlapCount) {
    // No frame passes between the requests, so no copy can end: the first two fill the row's two
    // places and the third is dropped.
    for (int request = 0; request < 3; ++request)
        AudioControl::Play(SoundInfo::GetInfoById(kButtonClick));
    // A fatal check, because the lines below index the second event.
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[1].clip, "Button_Click_Small");
    EXPECT_FLOAT_EQ(Plays()[1].volume, 0.8f);
    EXPECT_FALSE(Plays()[1].loop);
    EXPECT_EQ(service->m_SoundAudioSources.size(), 2u);
    EXPECT_FALSE(service->m_BGMAudioSource->isPlaying());
}

TEST_F(AudioControlRowTest, NoRowOrAClipThatDoesNotLoadPlaysNothing) {
    LogCapture log;
    AudioControl::Play(static_cast<const SoundInfo*>(nullptr));
    AudioControl::Play(SoundInfo::GetInfoById(999999));
    // The row is cloned so that the changed clip name does not leak into the shared table that
    // other tests read.
    SoundInfo missingClip = SoundInfo::Clone(*SoundInfo::GetInfoById(kButtonClick));
    missingClip.m_clip = "NoSuchClip";
    AudioControl::Play(&missingClip);
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(service->m_SoundAudioSources.empty());
    EXPECT_TRUE(log.Contains("NoSuchClip")) << "the loader reports its own failure";
}

}  // namespace
}  // namespace zumzum::test
