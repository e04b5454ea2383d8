// The seams start-up connects: the foundation reads the player's switches and login id from LocalData, and
// its defaults without them are the key table's.
#include "startup/FoundationSeams.h"

#include <gtest/gtest.h>

#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/core/PlayerStore.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/Tool.h"
#include "startup/GameTypes.h"
#include "support/EngineTest.h"
#include "support/LocalDataScope.h"

namespace zumzum::test {
namespace {

// Registers the game types, which connects the foundation to the player's data, then changes that
// data and watches the audio service and the login check follow. The second test takes the
// connection away to see the foundation's own defaults.
class FoundationSeamsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
    }
    LocalDataScope m_data;
};

TEST_F(FoundationSeamsTest, AfterStartUpTheFoundationReadsThePlayersStore) {
    LocalData::SetisMusic(false);
    LocalData::Set(LocalKeyTable::openId, "o-12345");
    // Created after the switches are set, so its first volumes already come from the store: music
    // off gives 0, sound on gives 1.
    auto* service = engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
    EXPECT_EQ(service->m_BGMVolume, 0);
    EXPECT_EQ(service->m_SoundVolume, 1);
    // A stored login id makes this false; the empty id set below makes it true.
    EXPECT_FALSE(Tool::Instance()->checkWechatLogin());

    LocalData::SetisMusic(true);
    LocalData::SetIsSound(false);
    LocalData::Set(LocalKeyTable::openId, "");
    // The running service takes over a changed switch when its event is sent.
    DispathMethod::dispathEvent(AudioControl::BGM);
    DispathMethod::dispathEvent(AudioControl::Sound);
    EXPECT_EQ(service->m_BGMVolume, 1);
    EXPECT_EQ(service->m_SoundVolume, 0);
    EXPECT_TRUE(Tool::Instance()->checkWechatLogin());
}

TEST_F(FoundationSeamsTest, TheFoundationsDefaultsAreTheKeyTables) {
    // Use hands back the store it replaces, which is kept so that the last line can put it back.
    const PlayerStore* game = PlayerStore::Use(nullptr);
    EXPECT_EQ(PlayerStore::Current().isMusic(), LocalKeyTable::isMusic.def);
    EXPECT_EQ(PlayerStore::Current().IsSound(), LocalKeyTable::IsSound.def);
    EXPECT_EQ(PlayerStore::Current().openId(), LocalKeyTable::openId.def);
    PlayerStore::Use(game);
}

}  // namespace
}  // namespace zumzum::test
