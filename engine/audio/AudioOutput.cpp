/*
 * Holds one backend from construction on and swaps it only for a non-null one, so backend() has an
 * object to return.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

AudioOutput::AudioOutput() : m_backend(std::make_unique<RecordingAudioBackend>()) {}

AudioOutput& AudioOutput::Main() {
    return Engine::Get().Module<AudioOutput>();
}

void AudioOutput::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend) m_backend = std::move(backend);
}

}  // namespace engine
