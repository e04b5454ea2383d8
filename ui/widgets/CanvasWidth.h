#pragma once
// The design-canvas metrics every size and position is computed from. The scene's canvas carries the
// component; when it is created it fits the design resolution to the screen and publishes the results in
// the statics. Until then the statics hold the 1080 x 1920 defaults.
#include "engine/core/Component.h"

namespace zumzum {

class CanvasWidth : public engine::Behaviour {
  public:
    /// The design width: 1080 on screens at least twice as tall as wide, else wider.
    static inline float width = 1080;
    /// The design height: width x screen height / screen width.
    static inline float height = 1920;
    /// The top of the screen's safe area in design units.
    static inline float safeHeight = 1880;
    static inline float scaleWidth = 1;
    static inline float scaleHeight = 1;

    /// Back to the values before any canvas was created.
    static void ResetMetrics();

  protected:
    void Awake() override;
};

}  // namespace zumzum
