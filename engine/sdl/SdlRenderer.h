#pragma once
// Carries out the engine's draw lists in the window: meshes as textured or plain triangles, labels through
// the text drawer, each cut to its clip rectangle; then shows the frame.
#include <vector>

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

    void Draw(const DrawList& frame) override;
    /// The window's height in pixels: the target text boxes are measured on.
    int height() const;
    /// The labels' drawer, to ask where it puts a label's lines.
    SdlTextDrawer& text() { return m_text; }

  private:
    void DrawMesh(const DrawCommand& command);

    SdlWindow& m_window;
    SdlTextureCache m_textures;
    SdlTextDrawer m_text;
};

}  // namespace engine
