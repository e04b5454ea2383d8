/*
 * Makes clips from WAV bytes that WavFormat accepts, giving each a serial number of its own.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The atomic counter keeps serials distinct when clips are made on several threads.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

AudioClip::AudioClip(Key, std::string name, WavFormat format, std::vector<std::uint8_t> wav)
    : m_name(std::move(name)), m_format(format), m_wav(std::move(wav)), m_serial(NextSerial()) {}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> wav) {
    std::string error;
    const auto format = WavFormat::Parse(wav, error);
    if (!format) {
        Log::Error("audio clip '" + name + "' refused: " + error);
        return nullptr;
    }
    // The format holds offsets, not pointers, so it stays valid after the bytes are moved.
    return std::make_shared<const AudioClip>(Key{}, std::move(name), *format, std::move(wav));
}

}  // namespace engine
