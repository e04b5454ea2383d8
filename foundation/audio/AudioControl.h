#pragma once
// The game's sound: one background-music player and a growing pool of effect players cloned from a template
// player, with the stored music and sound switches (read through PlayerStore) as volume multipliers. One
// scene component kept for the whole run; callers use the static operations, which play nothing while the
// service is absent. Volumes are 0..1. Main thread only.
#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

class SoundInfo;

class AudioControl : public MyVivent {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Player = engine::Ref<engine::AudioSource>;

    /// The event that makes the service re-read the music switch.
    static constexpr std::string_view BGM = "AudioControlBGM";
    /// The event that makes the service re-read the sound switch.
    static constexpr std::string_view Sound = "AudioControlSound";

    AudioControl() = default;
    /// A copy shares nothing the original has played; its players are the copied tree's.
    AudioControl(const AudioControl& other);

    /// The background-music player; created as the child "BGM" at creation when the template gives none.
    Player m_BGMAudioSource;
    /// The player effect players are cloned from; created as the child "Sound" when the template gives none.
    Player m_SoundAudioSource;
    /// Music multiplier: 1 while music is on, else 0.
    float m_BGMVolume = 0;
    /// Effect multiplier for effects started from now on: 1 while sound is on, else 0.
    float m_SoundVolume = 0;
    /// The effect players, children of the service in creation order; never shrinks.
    std::vector<Player> m_SoundAudioSources;
    /// For each clip played as an effect, the players started on it (pruned when the clip is asked for
    /// again).
    std::unordered_map<Clip, std::vector<Player>> m_dic;
    /// The row volume of the last music started; 0 until then.
    float m_BGMVolumecache = 0;

    /// Plays a sound-table row: its clip (loaded by resource id) as the music when m_type is set, else as an
    /// effect limited to m_overlapCount copies. A null row, a clip that does not load or no service: nothing.
    /// A template only so that the foundation, built before the tables are generated, compiles without the
    /// row class; the columns are read where a caller holds a SoundInfo.
    template <class Row>
    requires std::same_as<Row, SoundInfo>
    static void Play(const Row* info) {
        if (info != nullptr)
            PlayRow(info->m_clip, info->m_type, info->m_Volume, info->m_loop, info->m_overlapCount);
    }
    /// Starts clip from its beginning as the background music (also when it is already playing), at the
    /// music multiplier times volume. Null clip or no service: nothing.
    static void PlayBGM(Clip clip, float volume, bool loop);
    /// Plays clip as an effect at the sound multiplier times volume, unless `count` copies started on it
    /// still play (the clip's first request always plays). Null clip or no service: nothing.
    static void PlaySound(Clip clip, float volume, bool loop, int count);

    /// Listener of BGM: applies the stored music switch (the payload is not read). Music keeps running
    /// while off, silent, and is heard again at the last music's row volume.
    void SetBGM(const std::any& obj);
    /// Listener of Sound: applies the stored sound switch to effects started afterwards.
    void SetSound(const std::any& obj);

  protected:
    /// Becomes the service, stays across scene loads, makes missing players, applies both switches.
    void OnAwake() override;
    void RegistEvent() override;
    void RemoveEvent() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    /// The live service, or null.
    static AudioControl* Service() { return _instance.Get(); }
    static void PlayRow(std::string_view clipId, bool isMusic, float volume, bool loop, int overlapCount);
    void StartBGM(const Clip& clip, float volume, bool loop);
    void StartSound(const Clip& clip, float volume, bool loop, int count);
    /// The last pooled player that is not playing, else a new clone of the template; null without a template.
    engine::AudioSource* FreePlayer();
    /// A new child of the service holding an AudioSource.
    engine::AudioSource* AddPlayer(std::string name, const engine::AudioSource* original);

    static inline engine::Ref<AudioControl> _instance;
};

}  // namespace zumzum
