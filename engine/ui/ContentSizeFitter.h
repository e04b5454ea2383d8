#pragma once
// Sizes its own rectangle to its preferred size along the chosen axes: for a layout group, the size that
// holds its children and padding.
#include <array>
#include <span>
#include <string_view>

#include "engine/ui/LayoutController.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
  public:
    enum class FitMode { Unconstrained, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit) { horizontalFit_ = fit; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit) { verticalFit_ = fit; }
    /// Whether the fitter sets the size along an axis (0 horizontal, 1 vertical).
    bool Fits(int axis) const {
        return (axis == 0 ? horizontalFit_ : verticalFit_) == FitMode::PreferredSize;
    }

    /// Sets the rectangle's size along the fitted axes, the width first.
    void Fit();

  private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

inline std::span<const std::string_view> MemberNames(ContentSizeFitter::FitMode) {
    static constexpr std::array<std::string_view, 2> kNames = {"Unconstrained", "PreferredSize"};
    return kNames;
}

}  // namespace engine
