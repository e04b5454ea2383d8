#pragma once
// The root of a UI tree, drawn over the scene. A root canvas follows the screen: its rectangle covers the
// whole screen with world units equal to screen pixels, scaled by its scale factor (from its CanvasScaler
// when it has an enabled one), so children are laid out in canvas units. Root canvases are drawn by sort
// order; a nested canvas with override sorting is drawn by its own sort order, apart from its parent's.
// A root canvas sits at the scene root (its parents, if any, are not moved or scaled).
#include "engine/core/Component.h"

namespace engine {

class Canvas : public Behaviour {
  public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// For a nested canvas: whether it is drawn by its own sort order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    /// Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    /// Used when the canvas has no enabled CanvasScaler; values not above 0 are ignored.
    void SetScaleFactor(float factor);
    /// No enabled canvas above it.
    bool isRootCanvas() const;
    /// A root canvas, or a nested one with override sorting: drawn as a group of its own.
    bool SortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }

    /// Fits a root canvas to the screen and its scaler (nothing for a nested canvas or an empty screen).
    void Refresh();

  protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

  private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
};

}  // namespace engine
