#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlColor.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {
namespace {
void SetClip(SDL_Renderer* renderer, const std::optional<Rect>& clip, int screenHeight) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->xMin())), x1 = static_cast<int>(std::ceil(clip->xMax()));
    const int y0 = static_cast<int>(std::floor(clip->yMin())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    SDL_Rect area{x0, screenHeight - y1, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer, &area);
}
}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, SpriteSource sprites, std::string fontFile)
    : m_window(window),
      m_textures(window.renderer(), std::move(sprites)),
      m_text(window.renderer(), std::move(fontFile)) {}

int SdlRenderer::height() const {
    return m_window.screenSize().y;
}

void SdlRenderer::Draw(const DrawList& frame) {
    m_window.BeginFrame(frame.clearColor);
    const int height = this->height();
    for (const DrawCommand& command : frame.commands) {
        if (command.clip && (command.clip->width <= 0 || command.clip->height <= 0)) continue;
        SetClip(m_window.renderer(), command.clip, height);
        if (command.kind == DrawCommand::Kind::Text)
            m_text.Draw(command, height);
        else
            DrawMesh(command);
    }
    SDL_RenderSetClipRect(m_window.renderer(), nullptr);
    m_text.EndFrame();
    m_window.Present();
}

void SdlRenderer::DrawMesh(const DrawCommand& command) {
    const SdlTextureCache::Entry* texture =
        command.sprite.empty() ? nullptr : m_textures.Find(command.sprite, command.grey);
    if (!command.sprite.empty() && texture == nullptr) return;
    const float height = static_cast<float>(m_window.screenSize().y);
    // A textured grey graphic is drawn from the grey picture with its tint greyed too.
    const SDL_Color tint = ToSdlColor(command.color, command.grey);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.mesh.vertices.size());
    for (const MeshVertex& v : command.mesh.vertices) {
        SDL_FPoint uv{0, 0};
        if (texture) {
            const Rect& a = texture->area;
            uv = {(a.x + v.uv.x * a.width) / static_cast<float>(texture->textureSize.x),
                  (a.y + (1 - v.uv.y) * a.height) / static_cast<float>(texture->textureSize.y)};
        }
        vertices.push_back({{v.position.x, height - v.position.y}, tint, uv});
    }
    SDL_RenderGeometry(m_window.renderer(), texture ? texture->texture : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), command.mesh.indices.data(),
                       static_cast<int>(command.mesh.indices.size()));
}

}  // namespace engine
