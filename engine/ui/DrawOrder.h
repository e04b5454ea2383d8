#pragma once
// The order in which the canvases' graphics are drawn, back to front: canvases that sort on their own by
// sort order (ties in scene order), and within each one depth-first in sibling order. An object holds one
// graphic and one canvas at most. The window build draws this list; hit tests walk it backwards.
#include <vector>

namespace engine {

class Graphic;

class DrawOrder {
  public:
    /// Every enabled graphic on an active object under an enabled canvas, back to front.
    static std::vector<Graphic*> Collect();
};

}  // namespace engine
