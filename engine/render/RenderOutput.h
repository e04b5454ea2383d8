#pragma once
// The engine's picture output: in the frame's render phase it builds the draw list for the main camera and
// hands it to the backend. It starts without one, so headless runs draw nothing and build nothing; the window
// build puts its renderer in.
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/time/Engine.h"

namespace engine {

class RenderOutput final : public EngineModule {
  public:
    /// The output of the running engine.
    static RenderOutput& Main();

    /// Replaces the backend; null goes back to drawing nothing.
    void SetBackend(std::unique_ptr<RenderBackend> backend) { m_backend = std::move(backend); }
    RenderBackend* backend() const { return m_backend.get(); }

    void Render() override;

  private:
    std::unique_ptr<RenderBackend> m_backend;
};

}  // namespace engine
