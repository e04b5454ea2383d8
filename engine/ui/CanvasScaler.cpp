#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0) || !(resolution.y > 0)) return;
    referenceResolution_ = resolution;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    // Powers rather than a blend of logarithms, so the pure width and height matches are exact.
    double byWidth = screenWidth / static_cast<double>(referenceResolution_.x);
    double byHeight = screenHeight / static_cast<double>(referenceResolution_.y);
    return static_cast<float>(std::pow(byWidth, 1.0 - match_) * std::pow(byHeight, match_));
}

void CanvasScaler::RefreshCanvas() const {
    if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace engine
