#include "engine/gui/GuiPass.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GuiPass& GuiPass::Main() {
    return Engine::Get().Module<GuiPass>();
}

void GuiPass::Add(Behaviour* owner, Drawer draw) {
    m_drawers.push_back({Ref<Behaviour>(owner), std::move(draw)});
}

void GuiPass::Render() {
    std::erase_if(m_drawers, [](const Entry& entry) { return entry.owner == nullptr; });
    if (!m_backend) return;
    m_backend->BeginPass();
    // By index: a drawer may add another.
    for (std::size_t i = 0; i < m_drawers.size(); ++i) {
        Behaviour* owner = m_drawers[i].owner.Get();
        if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
        Drawer draw = m_drawers[i].draw;
        World::SafeCall(owner, "OnGUI", [&] { draw(*m_backend); });
    }
    m_backend->EndPass();
}

}  // namespace engine
