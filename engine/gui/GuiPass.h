#pragma once
// The frame's GUI pass, after the scene is drawn: every live, enabled drawer places its elements through the
// backend. Without a backend (headless runs that show nothing) the pass is skipped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiBackend.h"
#include "engine/time/Engine.h"

namespace engine {

class GuiPass final : public EngineModule {
  public:
    using Drawer = std::function<void(Gui&)>;

    /// The pass of the running engine.
    static GuiPass& Main();

    /// Replaces the backend; null skips the pass from now on.
    void SetBackend(std::unique_ptr<GuiBackend> backend) { m_backend = std::move(backend); }
    GuiBackend* backend() const { return m_backend.get(); }
    /// Calls `draw` in every pass while `owner` is alive and enabled; dropped once the owner is gone.
    void Add(Behaviour* owner, Drawer draw);

    void Render() override;

  private:
    struct Entry {
        Ref<Behaviour> owner;
        Drawer draw;
    };
    std::unique_ptr<GuiBackend> m_backend;
    std::vector<Entry> m_drawers;
};

}  // namespace engine
