// The audio service over the recording backend: the music player, the effect pool and its overlap rule,
// the two stored switches, the players a template gives or the service makes, and a missing service.
#include "foundation/audio/AudioControl.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/TemplateInstancer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "foundation/FoundationComponents.h"
#include "foundation/events/DispathMethod.h"
#include "support/EngineTest.h"
#include "support/FakePlayerStore.h"
#include "support/SilentClip.h"

namespace zumzum::test {
namespace {

using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;

// The service is not created in SetUp: some tests must set the stored switches first, and one
// needs a stretch with no service at all.
class AudioControlTest : public EngineTest {
  protected:
    static AudioControl* CreateService() {
        return GameObject::Create("AudioControl")->AddComponent<AudioControl>();
    }
    // Casting to a reference makes a wrong backend throw std::bad_cast instead of yielding a null
    // to dereference.
    static engine::RecordingAudioBackend& Backend() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioOutput::Main().backend());
    }
    /// The clips started so far, in order.
    static std::vector<std::string> Started() {
        // The backend's event list keeps growing until it is cleared, so the result covers every
        // start since then, including clips that have ended.
        std::vector<std::string> clips;
        for (const AudioEvent& event : Backend().events())
            if (event.kind == AudioEvent::Kind::Play) clips.push_back(event.clip);
        return clips;
    }
    // The store must change before the event goes out. The event carries no value, so a listener
    // can only learn the new state from the store.
    void SwitchMusic(bool on) {
        store.music = on;
        DispathMethod::dispathEvent(AudioControl::BGM);
    }
    void SwitchSound(bool on) {
        store.sound = on;
        DispathMethod::dispathEvent(AudioControl::Sound);
    }
    // Ended effects leave their players in the pool, so this count can be lower than the size of
    // the vector.
    static int PlayingCount(const std::vector<AudioControl::Player>& players) {
        int count = 0;
        for (const AudioControl::Player& player : players)
            count += player->isPlaying() ? 1 : 0;
        return count;
    }

    FakePlayerStore store;
    // The lengths are in seconds and the tests count frames, 60 to the second: hit is over after
    // 61 frames, while music needs 121 and chime 181.
    AudioControl::Clip music = SilentClip("music", 2);
    AudioControl::Clip hit = SilentClip("hit", 1);
    AudioControl::Clip chime = SilentClip("chime", 3);
};

TEST_F(AudioControlTest, WithoutATemplateTheServiceMakesItsTwoPlayersAsChildren) {
    AudioControl* service = CreateService();
    ASSERT_NE(service->m_BGMAudioSource, nullptr);
    ASSERT_NE(service->m_SoundAudioSource, nullptr);
    EXPECT_EQ(service->m_BGMAudioSource->transform()->parent(), service->transform());
    EXPECT_EQ(service->m_SoundAudioSource->transform()->parent(), service->transform());
    EXPECT_NE(service->m_BGMAudioSource, service->m_SoundAudioSource);
    EXPECT_TRUE(service->m_SoundAudioSources.empty());
}

TEST_F(AudioControlTest, StoredSwitchesApplyFromCreation) {
    // Both switches are set without an event, so the zero volumes below can only come from the
    // service reading the store as it is created.
    store.music = false;
    store.sound = false;
    AudioControl* service = CreateService();
    EXPECT_EQ(service->m_BGMVolume, 0);
    EXPECT_EQ(service->m_SoundVolume, 0);
    EXPECT_EQ(service->m_SoundAudioSource->volume(), 0);

    AudioControl::PlayBGM(music, 0.5f, true);
    EXPECT_TRUE(service->m_BGMAudioSource->isPlaying()) << "music off still runs the track";
    EXPECT_EQ(service->m_BGMAudioSource->volume(), 0);
}

TEST_F(AudioControlTest, ASecondRequestForTheSameMusicStartsItAgainFromTheBeginning) {
    AudioControl* service = CreateService();
    AudioControl::PlayBGM(music, 0.5f, false);
    Frames(60);  // 1 s of the 2 s track
    AudioControl::PlayBGM(music, 0.5f, false);
    // 120 frames have now passed since the first request. Without a restart the 2 s track would be
    // at its end here.
    Frames(60);
    EXPECT_TRUE(service->m_BGMAudioSource->isPlaying()) << "restarted, so 1 s remains";
    EXPECT_EQ(Started(), (std::vector<std::string>{"music", "music"}));
    // That makes 121 frames since the second request, just past the 120 the track lasts.
    Frames(61);
    EXPECT_FALSE(service->m_BGMAudioSource->isPlaying());
}

TEST_F(AudioControlTest, MusicSwitchedOffGoesSilentButRunsAndComesBackAtItsRowVolume) {
    AudioControl* service = CreateService();
    AudioSource* player = service->m_BGMAudioSource.Get();
    AudioControl::PlayBGM(music, 0.5f, true);
    EXPECT_FLOAT_EQ(player->volume(), 0.5f);
    EXPECT_FLOAT_EQ(service->m_BGMVolumecache, 0.5f);

    SwitchMusic(false);
    EXPECT_EQ(player->volume(), 0);
    EXPECT_EQ(service->m_BGMVolume, 0);
    EXPECT_TRUE(player->isPlaying());

    // The requested volume has to be remembered even while music is off. If it were not, switching
    // on would bring back 0.5 from the first track instead of 0.25.
    AudioControl::PlayBGM(chime, 0.25f, true);  // asked for while off: starts silent
    EXPECT_EQ(player->volume(), 0);
    SwitchMusic(true);
    EXPECT_FLOAT_EQ(player->volume(), 0.25f) << "the volume of the last music started";
    EXPECT_EQ(player->clip(), chime);
    EXPECT_EQ(Started(), (std::vector<std::string>{"music", "chime"}));
}

TEST_F(AudioControlTest, SoundSwitchedOffAffectsOnlyEffectsStartedAfterwards) {
    AudioControl* service = CreateService();
    // The 3 s chime is used and no frames are run, so each effect started in this test is still
    // playing at its end.
    AudioControl::PlaySound(chime, 0.8f, false, 5);
    SwitchSound(false);
    AudioSource* first = service->m_SoundAudioSources.at(0).Get();
    EXPECT_FLOAT_EQ(first->volume(), 0.8f) << "a playing effect keeps its volume";
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(service->m_SoundAudioSource->volume(), 0);

    AudioControl::PlaySound(chime, 0.8f, false, 2);
    ASSERT_EQ(service->m_SoundAudioSources.size(), 2u) << "a silent effect still takes a player";
    EXPECT_EQ(service->m_SoundAudioSources[1]->volume(), 0);
    // The two chimes already running, one of them silent, fill the limit of 2, so this request
    // starts nothing and the count stays at two.
    AudioControl::PlaySound(chime, 0.8f, false, 2);
    EXPECT_EQ(Started().size(), 2u) << "and an overlap place";

    SwitchSound(true);
    // Both pool players are busy with chimes, so hit gets a third one at index 2. It takes its own
    // 0.6 because the switch is on again.
    AudioControl::PlaySound(hit, 0.6f, false, 2);
    EXPECT_FLOAT_EQ(service->m_SoundAudioSources.at(2)->volume(), 0.6f);
}

// One clock setting for the overlap test; the name becomes the suffix of the generated test's
// name.
struct OverlapCase {
    const char* name;
    float timeScale;
};

class OverlapTest : public AudioControlTest, public ::testing::WithParamInterface<OverlapCase> {};

// Ends are counted on the unscaled clock, so a paused game frees overlap places as fast as a running one.
TEST_P(OverlapTest, AThirdCopyIsDroppedUntilOneOfTwoHasEnded) {
    // The scale is set before any sound starts, so the whole sequence runs under one clock
    // setting.
    engine::Time::SetTimeScale(GetParam().timeScale);
    AudioControl* service = CreateService();
    AudioControl::PlaySound(hit, 1, false, 2);
    // Half a second separates the copies: the first ends 60 frames after the start, the second
    // after 90.
    Frames(30);
    AudioControl::PlaySound(hit, 1, false, 2);
    // Both copies are still running, so this third request is over the limit and is dropped, not
    // queued.
    AudioControl::PlaySound(hit, 1, false, 2);
    EXPECT_EQ(Started().size(), 2u);
    EXPECT_EQ(service->m_SoundAudioSources.size(), 2u);

    // At frame 61 the first copy is one frame past its end and the second has 29 frames left, so
    // exactly one place is free.
    Frames(31);  // the first copy has ended, the second plays on
    AudioControl::PlaySound(hit, 1, false, 2);
    EXPECT_EQ(Started().size(), 3u);
    EXPECT_EQ(service->m_SoundAudioSources.size(), 2u) << "the ended copy's player is reused";
    EXPECT_EQ(PlayingCount(service->m_SoundAudioSources), 2);
    // Three copies have been started by now. Two entries mean that the record of the ended copy
    // was removed when its place was given away.
    EXPECT_EQ(service->m_dic.at(hit).size(), 2u);
}

// The name generator replaces the default numeric suffixes, so a failure shows as Running or
// Paused. GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Clocks, OverlapTest,
                         ::testing::Values(OverlapCase{"Running", 1}, OverlapCase{"Paused", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first request for a clip is let through whatever the count. Later ones are refused, both
// while that copy plays and after it has ended.
TEST_F(AudioControlTest, AnOverlapCountOfZeroOrLessPlaysOnTheFirstRequestOnly) {
    for (int count : {0, -1}) {
        // Started() reads the whole event list, so the previous round's start has to go for the
        // expected count of 1 to hold.
        Backend().ClearEvents();
        // Each round has its own clip and service, so neither can inherit an overlap record from
        // the other. Half a second is 30 frames, well inside the 60 run below.
        AudioControl::Clip clip = SilentClip("once" + std::to_string(count), 0.5);
        CreateService();
        AudioControl::PlaySound(clip, 1, false, count);
        AudioControl::PlaySound(clip, 1, false, count);
        Frames(60);  // long after the first copy ended
        AudioControl::PlaySound(clip, 1, false, count);
        EXPECT_EQ(Started().size(), 1u) << "count " << count;
    }
}

// The overlap count looks at whether the recorded player is playing, not at which clip it now
// holds. Hit ended at 60 frames, but its player was passed on to chime, so hit's single place
// stays taken until chime ends too.
TEST_F(AudioControlTest, AnEffectCountsForItsClipWhileItsPlayerPlaysAnotherClip) {
    AudioControl* service = CreateService();
    AudioControl::PlaySound(hit, 1, false, 1);
    Frames(61);
    AudioControl::PlaySound(chime, 1, false, 1);  // takes the same, now free, player
    ASSERT_EQ(service->m_SoundAudioSources.size(), 1u);
    AudioControl::PlaySound(hit, 1, false, 1);
    EXPECT_EQ(Started(), (std::vector<std::string>{"hit", "chime"}));
}

// With several free players the one with the highest index is chosen, so a search that stops at
// the first free one would fail here.
TEST_F(AudioControlTest, TheLastFreePlayerOfThePoolIsTaken) {
    AudioControl* service = CreateService();
    AudioControl::PlaySound(hit, 1, false, 3);
    AudioControl::PlaySound(hit, 1, false, 3);
    AudioControl::PlaySound(hit, 1, false, 3);
    ASSERT_EQ(service->m_SoundAudioSources.size(), 3u);
    // All three hits end, which leaves players 0, 1 and 2 free.
    Frames(61);
    AudioControl::PlaySound(chime, 1, false, 1);
    EXPECT_EQ(service->m_SoundAudioSources.size(), 3u);
    EXPECT_EQ(service->m_SoundAudioSources[2]->clip(), chime);
    EXPECT_TRUE(service->m_SoundAudioSources[2]->isPlaying());
    EXPECT_EQ(PlayingCount(service->m_SoundAudioSources), 1);

    // The limit is 2 here because one chime is already playing; with 1 the request would be
    // dropped before a player was chosen.
    AudioControl::PlaySound(chime, 1, false, 2);
    EXPECT_EQ(service->m_SoundAudioSources[1]->clip(), chime) << "the last free one is now the second";
}

// Volume and loop are set on the clone, so one effect's settings do not change the template that
// later players are cloned from.
TEST_F(AudioControlTest, EffectPlayersAreClonesOfTheTemplatePlayerUnderTheService) {
    AudioControl* service = CreateService();
    AudioControl::PlaySound(hit, 0.3f, true, 1);
    AudioSource* clone = service->m_SoundAudioSources.at(0).Get();
    EXPECT_NE(clone, service->m_SoundAudioSource.Get());
    EXPECT_EQ(clone->transform()->parent(), service->transform());
    // The clone keeps the template's name with nothing added, so a name does not tell the two
    // apart.
    EXPECT_EQ(clone->gameObject()->name(), service->m_SoundAudioSource->gameObject()->name());
    EXPECT_TRUE(clone->loop());
    EXPECT_FALSE(service->m_SoundAudioSource->isPlaying()) << "the template itself never plays";
}

TEST_F(AudioControlTest, ACopyOfTheServiceUsesTheCopiedPlayersAndTakesOver) {
    AudioControl* original = CreateService();
    // This puts one effect player under the original, so that the copy below has a pool player to
    // duplicate.
    AudioControl::PlaySound(hit, 1, false, 1);
    GameObject* copyHolder = GameObject::Instantiate(*original->gameObject());
    auto* copy = copyHolder->GetComponent<AudioControl>();
    // References inside the copied tree must lead to the copied children. If they still led to the
    // original's players, both services would drive the same sources.
    EXPECT_EQ(copy->m_BGMAudioSource->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->m_SoundAudioSource->transform()->parent(), copy->transform());
    // The pool list is not carried over, so the copied effect player is a child of the copy but
    // not one of its pool.
    EXPECT_TRUE(copy->m_SoundAudioSources.empty());
    EXPECT_EQ(copyHolder->transform()->childCount(), 3) << "the two players and the copied effect player";

    AudioControl::PlayBGM(music, 1, false);
    EXPECT_TRUE(copy->m_BGMAudioSource->isPlaying()) << "the newest service plays";
    EXPECT_FALSE(original->m_BGMAudioSource->isPlaying());
}

// Two states are covered: before any service has existed, and after the only one was destroyed.
// The static calls must cope with both.
TEST_F(AudioControlTest, WithoutALiveServiceNothingPlays) {
    AudioControl::PlayBGM(music, 1, false);
    AudioControl::PlaySound(hit, 1, false, 1);
    AudioControl* service = CreateService();
    GameObject* holder = service->gameObject();
    engine::Object::Destroy(holder);
    // Destruction is completed by the frame, so the calls below come after the service has gone.
    Frames(1);
    AudioControl::PlayBGM(music, 1, false);
    AudioControl::PlaySound(hit, 1, false, 1);
    EXPECT_TRUE(Started().empty());
}

// A null clip is turned away before it leaves a trace: no player is cloned for it and it does not
// become a key in the overlap records.
TEST_F(AudioControlTest, NullClipsPlayNothing) {
    AudioControl* service = CreateService();
    AudioControl::PlayBGM(nullptr, 1, false);
    AudioControl::PlaySound(nullptr, 1, false, 1);
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(service->m_SoundAudioSources.empty());
    EXPECT_TRUE(service->m_dic.empty());
}

TEST_F(AudioControlTest, TheServiceListensWhileItLivesAndSurvivesSceneLoads) {
    AudioControl* service = CreateService();
    // Delegates bound to the same method and object compare equal, so these fresh ones can find
    // the service's own registrations.
    auto setBgm = DispathMethod::MethodDelgate::bind<&AudioControl::SetBGM>(service);
    auto setSound = DispathMethod::MethodDelgate::bind<&AudioControl::SetSound>(service);
    EXPECT_TRUE(DispathMethod::hasFun(AudioControl::BGM, setBgm));
    EXPECT_TRUE(DispathMethod::hasFun(AudioControl::Sound, setSound));

    // An ordinary object serves as the control. Its reference turning null proves that the scene
    // load really destroys things, so the service's survival means something.
    engine::Ref<GameObject> sceneObject = GameObject::Create("scene object");
    engine::SceneManager::Register("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_EQ(sceneObject, nullptr);
    ASSERT_NE(engine::Ref<AudioControl>(service), nullptr);

    engine::Object::Destroy(service->gameObject());
    Frames(1);
    // The delegates still hold the destroyed service's address, so from here on they may only be
    // looked up, not called.
    EXPECT_FALSE(DispathMethod::hasFun(AudioControl::BGM, setBgm));
    EXPECT_FALSE(DispathMethod::hasFun(AudioControl::Sound, setSound));
}

// The instancer finds component types by the names in the JSON, so they must be registered before
// a template is built.
class AudioControlTemplateTest : public AudioControlTest {
  protected:
    static void SetUpTestSuite() { RegisterFoundationComponents(); }
};

TEST_F(AudioControlTemplateTest, PlayersGivenByTheTemplateAreUsedAndTheirSettingsCloned) {
    // The two players are linked in different ways. The effect player is named in the component's
    // own fields, while the music player has no field there and is found because its child is
    // called m_BGMAudioSource.
    const auto tpl = nlohmann::json::parse(R"({
      "name": "AudioControl",
      "components": [{"type": "AudioControl", "m_SoundAudioSource": "Effects"}],
      "children": [
        {"name": "m_BGMAudioSource", "components": [{"type": "AudioSource", "m_Volume": 0.9, "m_Loop": true}]},
        {"name": "Effects", "components": [{"type": "AudioSource", "m_Volume": 0.4}]}
      ]})");
    std::vector<std::string> errors;
    GameObject* root = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* service = root->GetComponent<AudioControl>();
    EXPECT_EQ(root->transform()->childCount(), 2) << "no players of its own";
    EXPECT_EQ(service->m_BGMAudioSource->gameObject()->name(), "m_BGMAudioSource");
    EXPECT_EQ(service->m_SoundAudioSource->gameObject()->name(), "Effects");
    // The template's 0.9 does not survive: the service sets the music player from its cached
    // volume.
    EXPECT_EQ(service->m_BGMAudioSource->volume(), 0) << "no music yet: the cached volume is 0";

    AudioControl::PlaySound(hit, 0.5f, false, 1);
    AudioSource* clone = service->m_SoundAudioSources.at(0).Get();
    EXPECT_EQ(clone->gameObject()->name(), "Effects");
    // The request's 0.5 replaces the 0.4 that the clone brought from the template.
    EXPECT_FLOAT_EQ(clone->volume(), 0.5f);
}

}  // namespace
}  // namespace zumzum::test
