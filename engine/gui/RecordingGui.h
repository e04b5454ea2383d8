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
    enum class Kind { Box, Label, Button, TextField };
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
    /// The next pass's first button whose area holds the point reports it pressed, once (buttons drawn
    /// without a caption, a label over them).
    void PressAt(Vector2 point) { m_pressPoints.push_back(point); }
    /// The next pass's first text field whose area holds the point takes this text, once.
    void TypeAt(Vector2 point, std::string text) { m_typed.push_back({point, std::move(text)}); }

    void BeginPass() override { m_current.clear(); }
    void EndPass() override { m_last = m_current; }
    void Box(const Rect& area, Color tint) override;
    void Label(const Rect& area, std::string_view text, const GuiStyle& style) override;
    bool Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) override;
    void TextField(const Rect& area, std::string& text, const GuiStyle& style) override;

  private:
    struct Typed {
        Vector2 point;
        std::string text;
    };
    std::vector<Element> m_current;
    std::vector<Element> m_last;
    std::set<std::string, std::less<>> m_pressed;
    std::vector<Vector2> m_pressPoints;
    std::vector<Typed> m_typed;
};

}  // namespace engine
