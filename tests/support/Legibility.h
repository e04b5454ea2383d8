#pragma once
// What stops a player from reading a drawn frame, found on its pixels and its draw list: a text whose colour
// does not stand out from what is drawn behind it (WCAG contrast ratio, measured on the frame), a text or a
// button that reaches outside the screen or outside the panel it belongs to, and two texts drawn over each
// other. Texts that a later translucent layer covers (a board under a dimmed pop-up) are not read and not
// checked. Window tests only: it asks the game's renderer where it put each label's lines.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/Picture.h"

namespace engine {
class RectTransform;
class SdlRenderer;
class Transform;
}  // namespace engine

namespace zumzum::test {

/// A panel's frame and the part of the UI tree whose texts and buttons must lie inside it: the frame's own
/// descendants unless `content` names another root (a panel whose frame is a sibling of its elements).
struct PanelFrame {
    const engine::RectTransform* frame = nullptr;
    const engine::Transform* content = nullptr;
};

class Legibility {
  public:
    /// The least contrast a text must have with its background.
    static constexpr float kMinContrast = 3.0f;

    /// The WCAG relative luminance of an sRGB colour (alpha ignored), 0 for black to 1 for white.
    static float RelativeLuminance(engine::Color color);
    /// The WCAG contrast ratio of two luminances, from 1 (the same) to 21 (black on white).
    static float ContrastRatio(float luminance, float otherLuminance);

    /// Every fault of the frame just drawn by `renderer` (the draw list is built again from the scene as it
    /// stands, so nothing may tick in between), one line each naming the text or button; every text and
    /// button of a panel's content must lie inside its frame.
    static std::vector<std::string> Faults(const engine::Picture& frame, engine::SdlRenderer& renderer,
                                           const std::vector<PanelFrame>& panels = {});
};

}  // namespace zumzum::test
