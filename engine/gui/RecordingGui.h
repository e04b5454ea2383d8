#pragma once
// A GUI backend that keeps what each pass placed, for tests and headless runs to read, and presses a
// button when asked to.
#include <set>
#include <string>
#include <vector>

#include "engine/gui/GuiBackend.h"

namespace engine {

class RecordingGui : public GuiBackend {
  public:
    enum class Kind { Box, Label, Button };
    struct Element {
        Kind kind;
        Rect area;
        std::string text;
        Color color;
        GuiStyle style;
    };

    /// The elements of the last finished pass, in drawing order.
    const std::vector<Element>& Elements() const { return m_last; }
    /// The texts of the last pass's labels and button captions, in drawing order.
    std::vector<std::string> Texts() const;
    /// The next pass that places a button with this caption reports it pressed, once.
    void Press(std::string caption) { m_pressed.insert(std::move(caption)); }

    void BeginPass() override { m_current.clear(); }
    void EndPass() override { m_last = m_current; }
    void Box(const Rect& area, Color tint) override;
    void Label(const Rect& area, std::string_view text, const GuiStyle& style) override;
    bool Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) override;

  private:
    std::vector<Element> m_current;
    std::vector<Element> m_last;
    std::set<std::string, std::less<>> m_pressed;
};

}  // namespace engine
