#pragma once
// Draws labels with SDL2_ttf: the font opened at each pixel size in use, each label rendered once into a
// texture and kept while it is drawn every frame (a label not drawn in a frame is let go at its end). Lines
// wrap at the label's width and sit in its rectangle by its alignment.
#include <map>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"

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
    /// Lets go of the labels not drawn since the last call.
    void EndFrame();

  private:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };
    using LabelKey = std::tuple<std::string, int, int, int>;  ///< text, pixel size, wrap width, column

    TTF_Font* FontFor(int pixels);
    Label* LabelFor(const LabelKey& key);

    SDL_Renderer* m_renderer;
    std::string m_fontFile;
    bool m_ready = false;
    std::map<int, TTF_Font*> m_fonts;
    std::map<LabelKey, Label> m_labels;
};

}  // namespace engine
