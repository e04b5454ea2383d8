/*
 * Walks a frame's commands in order and turns them into SDL calls, gathering neighbouring meshes
 * into one pending batch. The batch goes out when the texture or clip changes, before a label, and
 * at the end of the frame, so things are painted in the order of the list. Engine coordinates
 * count y from the bottom and SDL's from the top, so the screen height is passed along to flip
 * them.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlColor.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {
namespace {
// Rounds outwards so partly covered pixels stay in, then flips y. On a screen 100 high, a clip
// from y 10.5 to 20.2 becomes 10 to 21, giving an SDL rectangle at y 79 with height 11.
std::optional<SDL_Rect> ClipArea(const std::optional<Rect>& clip, int screenHeight) {
    if (!clip) return std::nullopt;
    const int x0 = static_cast<int>(std::floor(clip->xMin())), x1 = static_cast<int>(std::ceil(clip->xMax()));
    const int y0 = static_cast<int>(std::floor(clip->yMin())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    return SDL_Rect{x0, screenHeight - y1, x1 - x0, y1 - y0};
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

void SetClip(SDL_Renderer* renderer, const std::optional<SDL_Rect>& clip) {
    SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
}
}  // namespace

struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;  ///< null: plain colour
    std::optional<SDL_Rect> clip;    ///< none: the whole screen
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SdlRenderer::SdlRenderer(SdlWindow& window, SpriteSource sprites, std::string fontFile)
    : m_window(window),
      m_textures(window.renderer(), std::move(sprites)),
      m_text(window.renderer(), std::move(fontFile)),
      m_batch(std::make_unique<Batch>()) {}

SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::height() const {
    return m_window.screenSize().y;
}

void SdlRenderer::Draw(const DrawList& frame) {
    m_window.BeginFrame(frame.clearColor);
    m_meshCalls = 0;
    const int height = this->height();
    for (const DrawCommand& command : frame.commands) {
        // Dropped before the rounding in ClipArea, which could widen an empty clip at x 10.5 to
        // one pixel.
        if (command.clip && (command.clip->width <= 0 || command.clip->height <= 0)) continue;
        if (command.kind == DrawCommand::Kind::Text) {
            // Meshes listed before the label must be painted first, or they would cover it.
            Flush();
            SetClip(m_window.renderer(), ClipArea(command.clip, height));
            m_text.Draw(command, height);
        } else {
            AddMesh(command, height);
        }
    }
    Flush();
    // The clip is renderer state that outlasts the frame; left set, it would cut whatever is drawn
    // next, such as a GUI on top.
    SDL_RenderSetClipRect(m_window.renderer(), nullptr);
    m_text.EndFrame();
    m_lastMeshCalls = m_meshCalls;
    if (m_presents) m_window.Present();
}

void SdlRenderer::AddMesh(const DrawCommand& command, int screenHeight) {
    const SdlTextureCache::Entry* texture =
        command.sprite.empty() ? nullptr : m_textures.Find(command.sprite, command.grey);
    // A sprite that is named but not found draws nothing; going on with a null texture would paint
    // a plain coloured shape.
    if (!command.sprite.empty() && texture == nullptr) return;
    if (command.mesh.empty()) return;
    SDL_Texture* sdlTexture = texture ? texture->texture : nullptr;
    const std::optional<SDL_Rect> clip = ClipArea(command.clip, screenHeight);
    Batch& batch = *m_batch;
    // Flush reads the texture and clip from the batch, so it has to run before they are
    // overwritten below.
    if (!batch.indices.empty() && (batch.texture != sdlTexture || !SameClip(batch.clip, clip))) Flush();
    batch.texture = sdlTexture;
    batch.clip = clip;
    const auto height = static_cast<float>(screenHeight);
    // A textured grey graphic is drawn from the grey picture with its tint greyed too.
    const SDL_Color tint = ToSdlColor(command.color, command.grey);
    // Mesh indices count from 0, so they are shifted past the vertices already waiting: after a
    // mesh of four, 0, 1, 2 become 4, 5, 6.
    const int first = static_cast<int>(batch.vertices.size());
    for (const MeshVertex& v : command.mesh.vertices) {
        SDL_FPoint uv{0, 0};
        if (texture) {
            const Rect& a = texture->area;
            // Maps the sprite's own 0 to 1 range into its area of the texture. With an area at x
            // 64, 32 wide, in a texture 256 wide, u 0.5 gives 80 / 256 = 0.3125. v is turned over
            // because the area counts from the top.
            uv = {(a.x + v.uv.x * a.width) / static_cast<float>(texture->textureSize.x),
                  (a.y + (1 - v.uv.y) * a.height) / static_cast<float>(texture->textureSize.y)};
        }
        batch.vertices.push_back({{v.position.x, height - v.position.y}, tint, uv});
    }
    for (int index : command.mesh.indices)
        batch.indices.push_back(first + index);
}

void SdlRenderer::Flush() {
    Batch& batch = *m_batch;
    // Returning early keeps the call count to real geometry calls.
    if (batch.indices.empty()) return;
    SetClip(m_window.renderer(), batch.clip);
    SDL_RenderGeometry(m_window.renderer(), batch.texture, batch.vertices.data(),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
    ++m_meshCalls;
    batch.vertices.clear();
    batch.indices.clear();
}

}  // namespace engine
