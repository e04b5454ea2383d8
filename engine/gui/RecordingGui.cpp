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
    for (auto point = m_pressPoints.begin(); point != m_pressPoints.end(); ++point)
        if (area.Contains(*point)) {
            m_pressPoints.erase(point);
            return true;
        }
    auto pressed = m_pressed.find(caption);
    if (pressed == m_pressed.end()) return false;
    m_pressed.erase(pressed);
    return true;
}

void RecordingGui::TextField(const Rect& area, std::string& text, const GuiStyle& style) {
    for (auto typed = m_typed.begin(); typed != m_typed.end(); ++typed)
        if (area.Contains(typed->point)) {
            text = typed->text;
            m_typed.erase(typed);
            break;
        }
    m_current.push_back({Kind::TextField, area, text, style.color, style});
}

}  // namespace engine
