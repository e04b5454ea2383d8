#pragma once
// The window's GUI backend: Dear ImGui drawn with its SDL-renderer backend into the window's frame, then
// shown. Alone it clears the frame itself; over the game it draws over the frame the game's renderer drew in
// the same tick, whichever of the two runs first, and shows that frame once. Buttons answer the engine's
// pointer input (a release inside the button), so the window's one input pump feeds both the game and the
// GUI.
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>

#include "engine/gui/GuiBackend.h"
#include "engine/sdl/SdlWindow.h"

struct ImFont;

namespace engine {

class ImGuiBackend final : public GuiBackend {
  public:
    enum class Layer { Alone, OverGame };

    /// Draws into `window` (which must outlive it) with the font file `font` (none: Dear ImGui's own).
    ImGuiBackend(SdlWindow& window, const std::filesystem::path& font, Layer layer = Layer::Alone);
    ~ImGuiBackend() override;
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    void BeginPass() override;
    void EndPass() override;
    /// Over the game, once per tick after it: the pass of the tick drawn over the game's frame, then shown.
    void ShowOverGame();
    void Box(const Rect& area, Color tint) override;
    void Label(const Rect& area, std::string_view text, const GuiStyle& style) override;
    bool Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) override;
    /// Shows the text on a dark field; typing into it needs text input events, which the window does not pass
    /// on yet.
    void TextField(const Rect& area, std::string& text, const GuiStyle& style) override;

  private:
    /// The built pass drawn into the frame, then the frame shown.
    void ShowPass();
    /// Characters of `text` the font was not rasterised with are asked for the next pass.
    void AskGlyphs(std::string_view text);
    /// Rasterises the font with the common Chinese range and every character asked for.
    void LoadFont();

    SdlWindow& m_window;
    ImFont* m_font = nullptr;
    std::filesystem::path m_fontFile;
    /// Characters met beyond the common range (each asked once, so one the file lacks is not asked again).
    std::set<unsigned int> m_asked;
    bool m_glyphsWanted = false;
    /// The ranges the atlas was built with; it keeps pointing at them.
    struct GlyphRanges;
    std::unique_ptr<GlyphRanges> m_ranges;
    Layer m_layer;
    /// A pass was built and not drawn yet.
    bool m_passPending = false;
};

}  // namespace engine
