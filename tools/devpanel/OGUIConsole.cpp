/*
 * Brings text lines to an on-screen label in one of two ways: Print hands them to Keep, or, with
 * mirroring on, a sink placed in the log does. Keep stores the line, drops the oldest beyond the
 * limit and has LabelText rebuild the whole label. Awake makes the component the shared instance
 * that the static calls work on; without one, Print reaches the log alone.
 */
#include "tools/devpanel/OGUIConsole.h"

#include "engine/core/Log.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

void OGUIConsole::Awake() {
    instance_ = engine::Ref<OGUIConsole>(this);
    if (!m_MirrorLog) return;
    m_previousSink = engine::Log::Current();
    engine::Log::SetSink([self = engine::Ref<OGUIConsole>(this), previous = m_previousSink](
                             engine::LogLevel level, const std::string& text) {
        // The former sink goes first, so the log is written as before whether or not the console
        // still exists; the Ref gives null once it is gone.
        previous(level, text);
        if (OGUIConsole* console = self.Get()) console->Keep(text);
    });
}

void OGUIConsole::OnDestroy() {
    if (m_MirrorLog) engine::Log::SetSink(m_previousSink);
}

void OGUIConsole::Print(std::string_view text) {
    engine::Log::Info(text);
    OGUIConsole* console = Instance();
    // A mirroring console has kept the line from the log already.
    if (console != nullptr && !console->m_MirrorLog) console->Keep(text);
}

void OGUIConsole::Keep(std::string_view text) {
    if (m_UIlabel == nullptr || !enable) return;
    StringList.emplace_back(text);
    if (StringList.size() > kKeptLines) {
        StringList.pop_front();
        // Keeps the numbering right after a drop. After 1003 lines, 1000 are kept and m_dropped is
        // 3, so the label runs from 953 to 1002; numbers start at 0.
        ++m_dropped;
    }
    m_UIlabel->SetText(LabelText());
}

void OGUIConsole::OpenLogViewer() {
    // A plain console does not count as the viewer: only a mirroring one keeps another from being
    // created.
    if (Instance() == nullptr || !Instance()->m_MirrorLog)
        Commonfun::InstanceStamplet<OGUIConsole>(kLogViewer, engine::Ref<engine::Transform>());
    MyDebug::isLog = true;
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
    // Reset with the list, so the next line kept is number 0 again.
    m_dropped = 0;
    if (engine::Text* label = m_UIlabel.Get()) label->SetText("");
}

}  // namespace zumzum
