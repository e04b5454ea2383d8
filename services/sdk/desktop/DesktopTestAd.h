#pragma once
// The desktop stand-in's test ad: it covers the window, says plainly that it is a test ad, counts down
// in real time, then offers its close button. Closed before the countdown ends (the skip button, or the
// auto-close delay), it is not watched. Without a window it closes by itself when the countdown ends.
// While it shows, the game behind it is paused (time scale 0); the scale it found comes back at the close.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

namespace zumzum {

class DesktopTestAd final : public engine::Behaviour {
  public:
    /// Hears whether the ad was watched to its end.
    using Closed = std::function<void(bool watched)>;

    struct Definition {
        std::string title = "TEST AD";
        std::string placement;
        float countdownSeconds = 5;
        /// Negative: never closes by itself (a window) or closes when the countdown ends (no window).
        float autoCloseSeconds = -1;
        Closed onClosed;
    };

    /// The ad on its own canvas above everything; at most one is open (a second open replaces nothing and
    /// returns null).
    static DesktopTestAd* Open(Definition definition);
    static bool IsOpen() { return s_open != nullptr; }

    /// The buttons' handlers.
    void Skip();
    void CloseWatched();

  protected:
    void Update() override;

  private:
    void Close(bool watched);
    void Build();
    /// The countdown and buttons for the time elapsed; closes when the time has come.
    void Refresh();

    static inline engine::Ref<DesktopTestAd> s_open;
    Definition m_definition;
    float m_elapsed = 0;
    float m_foundTimeScale = 1;
    bool m_closed = false;
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::GameObject> m_skip;
    engine::Ref<engine::GameObject> m_close;
};

}  // namespace zumzum
