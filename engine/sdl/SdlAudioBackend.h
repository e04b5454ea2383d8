#pragma once
// Sound through SDL2_mixer: each voice is a mixer channel (more are allocated when all are busy); a clip's
// WAV bytes are decoded once, at its first play, and freed after the clip is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
  public:
    /// Opens the default audio device; null (logged) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    /// Opens the device and makes it the engine's audio output; false (logged, the silent backend kept)
    /// when it cannot be opened.
    static bool Install();

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;

  private:
    struct DecodedClip {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;  ///< null when the bytes did not decode (logged once)
    };
    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void FreeUnusedChunks();
    /// The channel the voice plays on while it owns it, else -1.
    int ChannelOf(AudioVoice voice) const;
    /// A channel with nothing playing, allocating more when all are busy; -1 when none can be had.
    int FreeChannel();

    std::unordered_map<std::uint64_t, DecodedClip> m_chunks;  ///< by clip serial
    std::vector<AudioVoice> m_channelVoices;                  ///< the last voice started on each channel
    std::uint32_t m_plays = 0;
};

}  // namespace engine
