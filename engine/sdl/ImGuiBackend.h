#pragma once
// The window's GUI backend: Dear ImGui drawn with its SDL-renderer backend into the window's frame, then
// shown. Buttons answer the engine's pointer input (a release inside the button), so the window's one input
// pump feeds both the game and the GUI.
#include <filesystem>

#include "engine/gui/GuiBackend.h"
#include "engine/sdl/SdlWindow.h"

struct ImFont;

namespace engine {

class ImGuiBackend final : public GuiBackend {
  public:
    /// Draws into `window` (which must outlive it) with the font file `font` (none: Dear ImGui's own).
    ImGuiBackend(SdlWindow& window, const std::filesystem::path& font);
    ~ImGuiBackend() override;
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    void BeginPass() override;
    void EndPass() override;
    void Box(const Rect& area, Color tint) override;
    void Label(const Rect& area, std::string_view text, const GuiStyle& style) override;
    bool Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) override;
    /// Shows the text on a dark field; typing into it needs text input events, which the window does not pass
    /// on yet.
    void TextField(const Rect& area, std::string& text, const GuiStyle& style) override;

  private:
    SdlWindow& m_window;
    ImFont* m_font = nullptr;
};

}  // namespace engine
