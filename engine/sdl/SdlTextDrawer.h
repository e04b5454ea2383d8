#pragma once
// Draws labels with SDL2_ttf: the font opened at each pixel size in use, each label laid out in lines of
// coloured, sized stretches (rich text runs), each stretch rendered once into a white texture that is tinted
// when drawn. Layouts and textures are kept while they are drawn every frame (what is not drawn in a frame
// is let go at its end). Lines wrap at the label's width and sit in its rectangle by its alignment.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextDrawer {
  public:
    /// Draws with the font file `fontFile`; without one (logged) labels are not drawn.
    SdlTextDrawer(SDL_Renderer* renderer, std::string fontFile);
    ~SdlTextDrawer();
    SdlTextDrawer(const SdlTextDrawer&) = delete;
    SdlTextDrawer& operator=(const SdlTextDrawer&) = delete;

    /// Draws a text command on a target `screenHeight` pixels tall.
    void Draw(const DrawCommand& command, int screenHeight);
    /// Lets go of the layouts and stretches not drawn since the last call.
    void EndFrame();
    /// Where Draw puts the command's lines on that target: one box per line, as wide as its words and as
    /// tall as the line, in screen pixels from the bottom-left corner like the command's rectangle.
    std::vector<Rect> LineBoxes(const DrawCommand& command, int screenHeight);
    /// Pixel bytes of the stretches kept (four a pixel).
    size_t textureBytes() const;

  private:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };
    struct CachedLayout {
        TextLayout layout;
        bool used = false;
    };
    using PieceKey = std::pair<std::string, int>;  ///< text, pixel size
    /// A laid line and its top-left corner on the target, y from the top.
    struct PlacedLine {
        const LaidLine* line;
        float left, top;
    };

    TTF_Font* FontFor(int pixels);
    FontMeasure Measure();
    const TextLayout& LayoutFor(const DrawCommand& command, int basePixels);
    Piece* PieceFor(const LaidSegment& segment);
    std::vector<PlacedLine> PlaceLines(const DrawCommand& command, int screenHeight);

    SDL_Renderer* m_renderer;
    std::string m_fontFile;
    bool m_ready = false;
    std::map<int, TTF_Font*> m_fonts;
    std::map<std::string, CachedLayout> m_layouts;
    std::map<PieceKey, Piece> m_pieces;
};

}  // namespace engine
