#pragma once
// An on-screen text console that scene data can place: it keeps the lines printed while it is enabled and
// shows the newest 50 in its label, each numbered by its place among all the lines printed. For developers;
// nothing in the game prints to it.
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zumzum {

class OGUIConsole : public engine::Behaviour {
  public:
    /// Lines shown in the label.
    static constexpr size_t kShownLines = 50;
    /// Lines kept: older ones are dropped so a long session cannot grow the list without end.
    static constexpr size_t kKeptLines = 1000;
    /// The object template of the log viewer: a console that mirrors the log.
    static constexpr std::string_view kLogViewer = "OGUIConsole";

    /// Where the lines are shown; set in scene data.
    engine::Ref<engine::Text> m_UIlabel;
    /// The kept lines, oldest first.
    std::deque<std::string> StringList;
    /// Whether printed lines are kept and shown.
    bool enable = true;
    /// Whether the engine's log lines are kept and shown too, as printed lines (the in-game log viewer).
    bool m_MirrorLog = false;

    /// The last created console; null when there is none.
    static OGUIConsole* Instance() { return instance_.Get(); }

    /// Writes the text to the engine's log, always; then, when the console exists with its label and is
    /// enabled, keeps the text and refreshes the label.
    static void Print(std::string_view text);
    /// The in-game log viewer: instances the mirroring console's template (unless one is open) and switches
    /// the project logger on.
    static void OpenLogViewer();
    /// Empties the list and the label, when the console exists with its label.
    static void Clear();
    /// Disables an enabled console (emptying the list and the label) or enables a disabled one.
    static void ChangeState();

    /// The label's text for the kept lines: a line break, the line's number, " : " and the line, for each of
    /// the newest 50.
    std::string LabelText() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Empty();
    void Keep(std::string_view text);

    /// Lines printed before the oldest kept one, so numbers count every line printed.
    size_t m_dropped = 0;
    /// The log's writer before this console mirrored it; given back when the console goes.
    engine::Log::Sink m_previousSink;
    static inline engine::Ref<OGUIConsole> instance_;
};

}  // namespace zumzum
