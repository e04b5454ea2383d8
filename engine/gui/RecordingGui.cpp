#include "engine/gui/RecordingGui.h"

namespace engine {

std::vector<std::string> RecordingGui::Texts() const {
    std::vector<std::string> texts;
    for (const Element& element : m_last)
        if (element.kind != Kind::Box) texts.push_back(element.text);
    return texts;
}

void RecordingGui::Box(const Rect& area, Color tint) {
    m_current.push_back({Kind::Box, area, {}, tint, {}});
}

void RecordingGui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    m_current.push_back({Kind::Label, area, std::string(text), style.color, style});
}

bool RecordingGui::Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) {
    m_current.push_back({Kind::Button, area, std::string(caption), tint, style});
    auto pressed = m_pressed.find(caption);
    if (pressed == m_pressed.end()) return false;
    m_pressed.erase(pressed);
    return true;
}

}  // namespace engine
