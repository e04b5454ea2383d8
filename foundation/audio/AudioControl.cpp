/*
 * Plays music and sound effects through one service object. The static-style play calls look up
 * the service and do nothing without it or without a clip; music then uses a single player, while
 * effects draw on a pool that grows when no player is idle. The on/off settings from PlayerStore
 * become factors of 1 or 0 that are multiplied into the volumes, read in OnAwake and again when
 * the BGM and Sound events arrive.
 */
#include "foundation/audio/AudioControl.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "foundation/core/PlayerStore.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum {
namespace {

using engine::AudioSource;

bool IsPlaying(const AudioControl::Player& player) {
    const AudioSource* source = player.Get();
    return source != nullptr && source->isPlaying();
}

void StartClip(AudioSource& player, const AudioControl::Clip& clip, float volume, bool loop) {
    player.SetClip(clip);
    player.SetVolume(volume);
    player.SetLoop(loop);
    player.Play();
}

}  // namespace

// The pool and the clip lists are not copied, so a copy builds its own. The two player references
// are taken as they are and left for RemapReferences to redirect.
AudioControl::AudioControl(const AudioControl& other)
    : MyVivent(other),
      m_BGMAudioSource(other.m_BGMAudioSource),
      m_SoundAudioSource(other.m_SoundAudioSource) {}

void AudioControl::PlayRow(std::string_view clipId, bool isMusic, float volume, bool loop, int overlapCount) {
    Clip clip = LoadManager::LoadAudioClip(clipId);
    if (isMusic)
        PlayBGM(std::move(clip), volume, loop);
    else
        PlaySound(std::move(clip), volume, loop, overlapCount);
}

void AudioControl::PlayBGM(Clip clip, float volume, bool loop) {
    if (AudioControl* service = Service(); service != nullptr && clip) service->StartBGM(clip, volume, loop);
}

void AudioControl::PlaySound(Clip clip, float volume, bool loop, int count) {
    if (AudioControl* service = Service(); service != nullptr && clip)
        service->StartSound(clip, volume, loop, count);
}

void AudioControl::SetBGM(const std::any&) {
    m_BGMVolume = PlayerStore::Current().isMusic() ? 1.0f : 0.0f;
    // The stored level brings music back as it was: a track started at 0.6 plays at 0 with music
    // off and at 0.6 once it is on.
    if (AudioSource* player = m_BGMAudioSource.Get()) player->SetVolume(m_BGMVolume * m_BGMVolumecache);
}

void AudioControl::SetSound(const std::any&) {
    m_SoundVolume = PlayerStore::Current().IsSound() ? 1.0f : 0.0f;
    if (AudioSource* player = m_SoundAudioSource.Get()) player->SetVolume(m_SoundVolume);
}

void AudioControl::OnAwake() {
    _instance = this;
    DontDestroyOnLoad(gameObject());
    if (!m_BGMAudioSource) m_BGMAudioSource = AddPlayer("BGM", nullptr);
    if (!m_SoundAudioSource) m_SoundAudioSource = AddPlayer("Sound", nullptr);
    // Comes after the players exist, so the settings reach them; the argument is unused, so an
    // empty one will do.
    SetBGM({});
    SetSound({});
}

void AudioControl::RegistEvent() {
    DispathMethod::registerEvent(BGM, DispathMethod::MethodDelgate::bind<&AudioControl::SetBGM>(this));
    DispathMethod::registerEvent(Sound, DispathMethod::MethodDelgate::bind<&AudioControl::SetSound>(this));
}

// Has to name the same events, methods and object as RegistEvent.
void AudioControl::RemoveEvent() {
    DispathMethod::removeEvent(BGM, DispathMethod::MethodDelgate::bind<&AudioControl::SetBGM>(this));
    DispathMethod::removeEvent(Sound, DispathMethod::MethodDelgate::bind<&AudioControl::SetSound>(this));
}

void AudioControl::RemapReferences(const engine::CloneMap& map) {
    map.Remap(m_BGMAudioSource);
    map.Remap(m_SoundAudioSource);
}

void AudioControl::StartBGM(const Clip& clip, float volume, bool loop) {
    AudioSource* player = m_BGMAudioSource.Get();
    if (player == nullptr) return;
    StartClip(*player, clip, m_BGMVolume * volume, loop);
    // Kept without the on/off factor; the product would be 0 while music is off and the level
    // would be lost.
    m_BGMVolumecache = volume;
}

void AudioControl::StartSound(const Clip& clip, float volume, bool loop, int count) {
    if (auto listed = m_dic.find(clip); listed != m_dic.end()) {
        // Players that stopped or no longer exist leave the list before the limit is checked: with
        // count 2 and one of two stopped, 1 >= 2 fails and the clip plays.
        std::erase_if(listed->second, [](const Player& player) { return !IsPlaying(player); });
        if (static_cast<long>(listed->second.size()) >= count) return;
    }
    AudioSource* player = FreePlayer();
    if (player == nullptr) return;
    StartClip(*player, clip, m_SoundVolume * volume, loop);
    m_dic[clip].push_back(player);
}

AudioSource* AudioControl::FreePlayer() {
    AudioSource* free = nullptr;
    for (const Player& pooled : m_SoundAudioSources)
        if (AudioSource* player = pooled.Get(); player != nullptr && !player->isPlaying()) free = player;
    if (free != nullptr) return free;
    const AudioSource* original = m_SoundAudioSource.Get();
    if (original == nullptr) return nullptr;
    // The original is the pattern for new players and does not join the pool itself.
    AudioSource* clone = AddPlayer(original->gameObject()->name(), original);
    m_SoundAudioSources.push_back(clone);
    return clone;
}

AudioSource* AudioControl::AddPlayer(std::string name, const AudioSource* original) {
    // Made under this object's transform, so the player stays with the service across scene loads.
    engine::GameObject* holder = engine::GameObject::Create(std::move(name), transform());
    return original ? holder->AddComponent<AudioSource>(*original) : holder->AddComponent<AudioSource>();
}

}  // namespace zumzum
