#include "tools/devpanel/OGUIConsole.h"

#include "engine/core/Log.h"

namespace zumzum {

void OGUIConsole::Awake() {
    instance_ = engine::Ref<OGUIConsole>(this);
}

void OGUIConsole::Print(std::string_view text) {
    engine::Log::Info(text);
    OGUIConsole* console = Instance();
    if (console == nullptr || console->m_UIlabel == nullptr || !console->enable) return;
    console->StringList.emplace_back(text);
    if (console->StringList.size() > kKeptLines) {
        console->StringList.pop_front();
        ++console->m_dropped;
    }
    console->m_UIlabel->SetText(console->LabelText());
}

void OGUIConsole::Clear() {
    OGUIConsole* console = Instance();
    if (console == nullptr || console->m_UIlabel == nullptr) return;
    console->Empty();
}

void OGUIConsole::ChangeState() {
    OGUIConsole* console = Instance();
    if (console == nullptr) return;
    if (!console->enable) {
        console->enable = true;
        return;
    }
    console->enable = false;
    console->Empty();
}

std::string OGUIConsole::LabelText() const {
    std::string text;
    const size_t count = StringList.size();
    for (size_t i = count > kShownLines ? count - kShownLines : 0; i < count; ++i)
        text.append("\n").append(std::to_string(m_dropped + i)).append(" : ").append(StringList[i]);
    return text;
}

void OGUIConsole::Empty() {
    StringList.clear();
    m_dropped = 0;
    if (engine::Text* label = m_UIlabel.Get()) label->SetText("");
}

}  // namespace zumzum
