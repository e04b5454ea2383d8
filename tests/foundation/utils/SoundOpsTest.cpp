// Sounds by their sound-table id.
#include "foundation/utils/SoundOps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundInfo.gen.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/ResourceFixture.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/FakePlayerStore.h"
#include "support/GeneratedTables.h"
#include "support/SilentClip.h"

namespace zumzum::test {
namespace {

// Rows of the shipped sound table.
constexpr int kButtonClick = 1;  // an effect, volume 0.8
constexpr int kMenuMusic = 3;    // music

// Satisfied when T::PlayAudio(1) compiles, which lets the difference between the facades be
// checked without calling anything.
template <class T>
concept HasPlayAudio = requires {
    T::PlayAudio(1);
};
// Sound playback is offered by Commonfun alone. Adding PlayAudio to CommonFunction, or dropping it
// from Commonfun, stops the build here.
static_assert(HasPlayAudio<Commonfun> && !HasPlayAudio<CommonFunction>);

class SoundOpsTest : public ResourceTest {
  protected:
    // Prepares the tables, one silent file per clip, the index and folder entries that name them,
    // and an object carrying AudioControl. The clips and files lists run in parallel, so entry 0
    // pairs Button_Click_Small with Sounds/Button_Click_Small.wav.
    void SetUp() override {
        ResourceTest::SetUp();
        GeneratedTables::Install();
        const std::vector<std::string> clips = {"Button_Click_Small", "MenuMusic"};
        std::vector<std::string> files;
        for (const std::string& clip : clips) {
            files.push_back("Sounds/" + clip + ".wav");
            const std::vector<std::uint8_t> wav = SilentWav(1);
            Write(files.back(), std::string(wav.begin(), wav.end()));
        }
        WriteIndex({{clips[0], "AudioClip", "AudioClip"}, {clips[1], "AudioClip", "AudioClip"}});
        WriteFolder("ResourceAudioClip", "AudioClip", clips, "audioClip", files);
        engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
    }
    // Reduces the recorded audio events to the clip names of the Play events, in order. The cast
    // is to a reference, so a main output with any other backend throws std::bad_cast instead of
    // giving an empty list.
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event :
             dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioOutput::Main().backend()).events())
            if (event.kind == engine::AudioEvent::Kind::Play) clips.push_back(event.clip);
        return clips;
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it exists
    // for the whole test.
    FakePlayerStore store;
};

TEST_F(SoundOpsTest, TheRowOfTheIdIsPlayed) {
    Commonfun::PlayAudio(kButtonClick);
    // Music and effects are both expected as Play events, so one list covers the two rows and also
    // fixes their order.
    Commonfun::PlayAudio(kMenuMusic);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Button_Click_Small", "MenuMusic"}));
}

TEST_F(SoundOpsTest, AnIdMissingFromTheTablePlaysNothing) {
    Commonfun::PlayAudio(999999);
    EXPECT_TRUE(PlayedClips().empty());
}

}  // namespace
}  // namespace zumzum::test
