// The foundation's reader of the player's store: the audio switches and the login check go through it, and
// with no reader set the foundation runs on the store's defaults.
#include "foundation/core/PlayerStore.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/Tool.h"
#include "support/EngineTest.h"
#include "support/FakePlayerStore.h"

namespace zumzum::test {
namespace {

class PlayerStoreTest : public EngineTest {
  protected:
    static AudioControl* CreateService() {
        return engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
    }
};

TEST_F(PlayerStoreTest, WithoutAReaderTheFoundationRunsOnTheDefaults) {
    // Use returns the reader it replaces. It is kept so that this test can put it back for the
    // tests that follow.
    const PlayerStore* before = PlayerStore::Use(nullptr);
    AudioControl* service = CreateService();
    EXPECT_EQ(service->m_BGMVolume, 1) << "music on";
    EXPECT_EQ(service->m_SoundVolume, 1) << "sound on";
    EXPECT_TRUE(Tool::Instance()->checkWechatLogin()) << "no login id";
    // Reached even when a check above fails, because the EXPECT macros do not leave the function.
    PlayerStore::Use(before);
}

TEST_F(PlayerStoreTest, TheSwitchesAndTheLoginIdAreReadThroughTheReaderInUse) {
    // Constructing the fake puts it in use and destroying it puts the earlier reader back, so no
    // call to Use is needed.
    FakePlayerStore store;
    store.music = false;
    store.loginId = "o-1";
    // The store is filled first because the service reads the switches as it is created.
    AudioControl* service = CreateService();
    EXPECT_EQ(service->m_BGMVolume, 0);
    EXPECT_EQ(service->m_SoundVolume, 1);
    EXPECT_FALSE(Tool::Instance()->checkWechatLogin());

    store.music = true;
    store.sound = false;
    // The service keeps its own volumes, so a change in the store reaches it through these events,
    // one for each switch.
    DispathMethod::dispathEvent(AudioControl::BGM);
    DispathMethod::dispathEvent(AudioControl::Sound);
    EXPECT_EQ(service->m_BGMVolume, 1);
    EXPECT_EQ(service->m_SoundVolume, 0);
}

TEST_F(PlayerStoreTest, UseHandsBackTheReaderBeforeSoItCanBePutBack) {
    const PlayerStore* outer = PlayerStore::Use(nullptr);
    {
        FakePlayerStore first;
        first.loginId = "first";
        {
            // Nested fakes unwind like a stack: when this one goes, the first is current again,
            // and after that the defaults.
            FakePlayerStore second;
            EXPECT_EQ(&PlayerStore::Current(), &second);
        }
        EXPECT_EQ(PlayerStore::Current().openId(), "first");
    }
    EXPECT_EQ(PlayerStore::Current().openId(), "") << "back to the defaults";
    // A null result shows that both fakes are gone and no reader was set; the same call puts the
    // outer reader back.
    EXPECT_EQ(PlayerStore::Use(outer), nullptr);
}

}  // namespace
}  // namespace zumzum::test
