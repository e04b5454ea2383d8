#pragma once
// Scales its root canvas from a design resolution: with the default match (width) the canvas is always the
// reference width wide in canvas units and as tall as the screen's aspect makes it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
  public:
    static constexpr Vector2 kDefaultReferenceResolution{1080, 1920};

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    /// The design resolution in canvas units.
    Vector2 referenceResolution() const { return referenceResolution_; }
    /// Values not above 0 on either axis are ignored. Refits the canvas at once.
    void SetReferenceResolution(Vector2 resolution);
    /// 0 matches the width, 1 the height, values between blend the two.
    float matchWidthOrHeight() const { return match_; }
    /// Stores the blend held within 0..1. Refits the canvas at once.
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels per canvas unit for a screen of that size:
    /// (width / reference width)^(1 - match) x (height / reference height)^match.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

  protected:
    void OnEnable() override { RefreshCanvas(); }

  private:
    void RefreshCanvas() const;

    Vector2 referenceResolution_ = kDefaultReferenceResolution;
    float match_ = 0;
};

}  // namespace engine
