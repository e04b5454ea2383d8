#pragma once
// The engine's sound output: the backend every audio source plays through. It starts as the silent
// recording backend; the window build puts the device backend in before any sound plays.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/time/Engine.h"

namespace engine {

class AudioOutput final : public EngineModule {
  public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// The output of the running engine.
    static AudioOutput& Main();

    AudioBackend& backend() const { return *m_backend; }
    /// Replaces the backend; call it before any source plays (voices of the old one are not carried over).
    /// Null is ignored.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// Puts in a new backend of type B and returns it.
    template <class B, class... Args>
    B& Use(Args&&... args) {
        auto backend = std::make_unique<B>(std::forward<Args>(args)...);
        B& raw = *backend;
        SetBackend(std::move(backend));
        return raw;
    }

  private:
    std::unique_ptr<AudioBackend> m_backend;
};

}  // namespace engine
