#pragma once
// The immediate-mode GUI a behaviour draws in the frame's GUI pass: boxes, labels and buttons placed in
// screen pixels (origin at the top-left corner, y down). A backend draws them (Dear ImGui in the window),
// writes them as text lines (headless) or records them (tests).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct GuiStyle {
    Color color = Color::white();
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleLeft;
};

class Gui {
  public:
    virtual ~Gui() = default;
    /// An empty box tinted with `tint`.
    virtual void Box(const Rect& area, Color tint) = 0;
    /// Text in the area.
    virtual void Label(const Rect& area, std::string_view text, const GuiStyle& style) = 0;
    /// A button tinted with `tint` and its caption; true in the pass in which it was pressed.
    virtual bool Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) = 0;
    /// A one-line text field showing `text`; what the user typed in this pass is written back into it.
    virtual void TextField(const Rect& area, std::string& text, const GuiStyle& style) = 0;
};

}  // namespace engine
