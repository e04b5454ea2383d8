#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixChannels = 16;

// A voice is the channel in its low half and a play counter in its high half, so a channel's next play
// never answers for an earlier one.
AudioVoice VoiceFor(std::uint32_t play, int channel) {
    return AudioVoice(play) << 32 | static_cast<std::uint32_t>(channel);
}

// The sound library of a machine without a sound card writes a page of its own lines to stderr while the
// device is looked for; the one line that matters is ours, so its stderr is shut for the time of the search.
class StderrSilenced {
  public:
    StderrSilenced() {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int sink = open("/dev/null", O_WRONLY);
        if (sink >= 0) {
            dup2(sink, STDERR_FILENO);
            close(sink);
        }
    }
    ~StderrSilenced() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    StderrSilenced(const StderrSilenced&) = delete;
    StderrSilenced& operator=(const StderrSilenced&) = delete;

  private:
    int m_saved = -1;
};

void ReportNoSound(const std::string& cause) {
    Log::Warning("audio: no sound device (" + cause + "); the game plays without sound");
}

int MixVolume(float volume) {
    const float clamped = volume > 0 ? (volume < 1 ? volume : 1.0f) : 0.0f;
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    bool opened = false;
    std::string cause;
    {
        StderrSilenced quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            cause = SDL_GetError();
        } else if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
            cause = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            opened = true;
        }
    }
    if (!opened) {
        ReportNoSound(cause);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    backend->m_channelVoices.assign(Mix_AllocateChannels(kInitialMixChannels), 0);
    return backend;
}

bool SdlAudioBackend::Install() {
    auto backend = Open();
    if (!backend) return false;
    AudioOutput::Main().SetBackend(std::move(backend));
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [serial, decoded] : m_chunks)
        if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioVoice SdlAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    FreeUnusedChunks();
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // The volume is set before the start so no part of the sound plays at the channel's earlier volume.
    const int channel = FreeChannel();
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    if (channel < 0 || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        Log::Error("audio: cannot play '" + clip->name() + "': " + Mix_GetError());
        return 0;
    }
    return m_channelVoices[channel] = VoiceFor(++m_plays, channel);
}

void SdlAudioBackend::Stop(AudioVoice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioBackend::IsPlaying(AudioVoice voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto [it, added] = m_chunks.try_emplace(clip->serial());
    if (added) {
        const auto bytes = clip->wavBytes();
        it->second.clip = clip;
        it->second.chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!it->second.chunk) Log::Error("audio: cannot decode '" + clip->name() + "': " + Mix_GetError());
    }
    return it->second.chunk;
}

void SdlAudioBackend::FreeUnusedChunks() {
    // Freeing a chunk halts the channels still playing it; its clip is gone, so nothing can ask for it.
    std::erase_if(m_chunks, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

int SdlAudioBackend::ChannelOf(AudioVoice voice) const {
    const auto channel = static_cast<std::uint32_t>(voice & 0xffffffffu);
    if (voice == 0 || channel >= m_channelVoices.size() || m_channelVoices[channel] != voice) return -1;
    return static_cast<int>(channel);
}

int SdlAudioBackend::FreeChannel() {
    const int count = static_cast<int>(m_channelVoices.size());
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel)) return channel;
    // Every channel is busy: double them.
    m_channelVoices.resize(Mix_AllocateChannels(count * 2), 0);
    return static_cast<int>(m_channelVoices.size()) > count ? count : -1;
}

}  // namespace engine
