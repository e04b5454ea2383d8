#pragma once
// The layout pass. Going down the tree from a rectangle, each object's content size fitter sizes it, then
// its layout group sizes and places its children, then the children are laid out the same way. Sizes are
// read on demand: an object's preferred size is its LayoutElement's, else its layout group's, else its
// present size.
namespace engine {

class LayoutController;
class RectTransform;

class LayoutRebuilder {
  public:
    /// Lays out the rectangle and everything under it now.
    static void ForceRebuild(RectTransform& rect);
    /// The preferred size along an axis (0 horizontal, 1 vertical).
    static float PreferredSize(const RectTransform& rect, int axis);
    /// The size the rectangle will have along an axis when its parent does not set it: the preferred size
    /// where its own fitter fits that axis, else its present size.
    static float FittedSize(const RectTransform& rect, int axis);
    /// Lays out from the controller's rectangle when no layout controller above it will, and it is the
    /// first enabled one on its object (so a tree is laid out once per frame).
    static void RebuildFromTopmost(const LayoutController& controller);
};

}  // namespace engine
