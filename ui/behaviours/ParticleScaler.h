#pragma once
// Rescales the effect on its object whenever particleScale changes: the particle system's start speed, start
// size and gravity, the trail's widths and, when alsoScaleScenode is on, the object's own scale, each by
// the ratio of the new scale to the last applied one. A scale not above 0 is not applied.
#include "engine/core/Component.h"

namespace zumzum {

class ParticleScaler : public engine::Behaviour {
  public:
    float particleScale = 1;
    /// Whether the scalers also scale their objects; shared by all of them.
    static inline bool alsoScaleScenode = false;
    /// The scale applied last.
    float prevScale = 0;

    /// Multiplies start speed, start size and gravity modifier of the particle system on the object.
    void ScaleWhirletSystems(float factor);
    /// Multiplies the start and end widths of the trail on the object.
    void ScaleTrailRenderers(float factor);

  protected:
    void Start() override { prevScale = particleScale; }
    void Update() override;
};

}  // namespace zumzum
