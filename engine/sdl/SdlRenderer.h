#pragma once
// Carries out the engine's draw lists in the window: meshes as textured or plain triangles, labels through
// the text drawer, each cut to its clip rectangle; then shows the frame (unless a GUI drawn over it shows
// it). Meshes that follow one another on the same texture (sprites of one atlas page, say) under the same
// clip go out in one geometry call: a software GL driver spends more on each call than on the few triangles
// of a sprite.
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteSource.h"
#include "engine/sdl/SdlTextDrawer.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

class SdlWindow;
struct DrawCommand;

class SdlRenderer final : public RenderBackend {
  public:
    /// Draws into `window`, which must outlive it, with the sprites of `sprites` and the font file
    /// `fontFile`.
    SdlRenderer(SdlWindow& window, SpriteSource sprites, std::string fontFile);
    ~SdlRenderer() override;

    void Draw(const DrawList& frame) override;
    /// From now on the frame is left unshown after it is drawn, for a GUI drawn over it to show it.
    void LeavePresentToGui() { m_presents = false; }
    /// The window's height in pixels: the target text boxes are measured on.
    int height() const;
    /// The labels' drawer, to ask where it puts a label's lines.
    SdlTextDrawer& text() { return m_text; }
    /// Geometry calls of the last frame drawn (meshes only; labels draw on their own).
    int lastMeshCalls() const { return m_lastMeshCalls; }
    /// Pixel bytes of the pictures and label stretches it holds as textures.
    size_t textureBytes() const { return m_textures.textureBytes() + m_text.textureBytes(); }

  private:
    /// Triangles waiting for one call: one texture and one clip.
    struct Batch;

    void AddMesh(const DrawCommand& command, int screenHeight);
    void Flush();

    SdlWindow& m_window;
    SdlTextureCache m_textures;
    SdlTextDrawer m_text;
    std::unique_ptr<Batch> m_batch;
    int m_meshCalls = 0;
    int m_lastMeshCalls = 0;
    bool m_presents = true;
};

}  // namespace engine
