#pragma once
// The autoplay's side of the battle's panels: taps where the stage tutorial asks for them (through the input
// queue, as a player's finger), and the stage result read from the result panel.
#include <optional>

namespace zumzum {

class AutoplayPanels {
  public:
    /// When the tutorial is open, taps it once (one frame) and says so; false otherwise.
    static bool TapTutorial();
    /// Whether the result panel shows a pass; nullopt while it is not open.
    static std::optional<bool> ShownResult();
};

}  // namespace zumzum
