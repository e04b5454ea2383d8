// The sound catalogue read by name through the resource loader.
#include "foundation/audio/AudioSpace.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/FoundationComponents.h"
#include "foundation/resources/ResourceFixture.h"
#include "support/SilentClip.h"

namespace zumzum::test {
namespace {

// The static SetUpTestSuite hides the base version, so it has to call that one itself.
// Registration lets the loader build the catalogue from its type name.
class AudioSpaceTest : public ResourceTest {
  protected:
    static void SetUpTestSuite() {
        ResourceTest::SetUpTestSuite();
        RegisterFoundationComponents();
    }
};

TEST_F(AudioSpaceTest, EntriesAreKeptInOrderAndLookedUpByKeyTheLaterOfTwoWinning) {
    // Two lookups are prepared: the catalogue by its own name, and the clip that its first entry
    // names, so both need an index row and a folder entry.
    WriteIndex({{"AudioSpace", "Datalith", "Datalith"}, {"Ready", "AudioClip", "AudioClip"}});
    WriteFolder("ResourceDatalith", "Datalith", {"AudioSpace"}, "datalith", {"Data/AudioSpace.json"});
    WriteFolder("ResourceAudioClip", "AudioClip", {"Ready"}, "audioClip", {"Sounds/Ready.wav"});
    const std::vector<std::uint8_t> wav = SilentWav(0.25);
    Write("Sounds/Ready.wav", std::string(wav.begin(), wav.end()));
    // The key win appears twice with different volumes, and lose gives nothing but its key so that
    // the defaults show.
    Write("Data/AudioSpace.json", R"({"type": "AudioSpace", "fields": {"m_eliminateClips": [
        {"m_key": "win", "m_clip": "Ready", "AudioType": 1, "m_Volume": 0.5, "m_loop": true, "m_delay": 2},
        {"m_key": "lose"},
        {"m_key": "win", "m_Volume": 0.25}]}})");

    // The files must be written before this call, because the first call loads the catalogue and
    // later ones return the same object.
    AudioSpace* space = AudioSpace::Instance();
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(AudioSpace::Instance(), space) << "loaded once and held";
    // A repeated key does not remove the earlier entry from the list; it only changes which one
    // the lookup finds.
    ASSERT_EQ(space->m_eliminateClips.size(), 3u);
    const MyAudioClip& first = space->m_eliminateClips[0];
    ASSERT_NE(first.m_clip, nullptr);
    EXPECT_EQ(first.m_clip->name(), "Ready");
    EXPECT_EQ(first.AudioType, AudioType::BGM);
    EXPECT_TRUE(first.m_loop);
    EXPECT_FLOAT_EQ(first.m_delay, 2);

    // Fields left out of the JSON keep their defaults: no clip, type Sound, volume 1, no loop.
    const MyAudioClip* lose = space->GetAudioByKey("lose");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->m_clip, nullptr);
    EXPECT_EQ(lose->AudioType, AudioType::Sound);
    EXPECT_FLOAT_EQ(lose->m_Volume, 1);
    EXPECT_FALSE(lose->m_loop);
    ASSERT_NE(space->GetAudioByKey("win"), nullptr);
    // The first win has 0.5 and the last 0.25, so 0.25 shows that the later entry is returned.
    EXPECT_FLOAT_EQ(space->GetAudioByKey("win")->m_Volume, 0.25f);
    EXPECT_EQ(space->GetAudioByKey("draw"), nullptr);
}

}  // namespace
}  // namespace zumzum::test
