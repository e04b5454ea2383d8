#pragma once
// The GUI of a headless run: each pass's label and caption texts, written as lines whenever they differ
// from the last pass written. With no player to press them, it can press every button it is shown once.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/gui/RecordingGui.h"

namespace engine {

class TextLinesGui final : public RecordingGui {
  public:
    /// Writes to `out`, each line after `prefix`; `pressButtons` presses each caption the first time it
    /// shows.
    TextLinesGui(std::FILE* out, std::string prefix, bool pressButtons)
        : m_out(out), m_prefix(std::move(prefix)), m_pressButtons(pressButtons) {}

    void EndPass() override;
    bool Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) override;

  private:
    std::FILE* m_out;
    std::string m_prefix;
    bool m_pressButtons;
    std::vector<std::string> m_written;
    std::vector<std::string> m_seenCaptions;
};

}  // namespace engine
