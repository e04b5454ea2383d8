/*
 * Update compares particleScale with prevScale on each frame and, on a change, passes their ratio
 * to the two scaling methods, which multiply the components' present values.
 */
#include "ui/behaviours/ParticleScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace zumzum {

void ParticleScaler::Update() {
    // A rejected scale leaves prevScale alone, so the next positive value is still measured
    // against the last applied one.
    if (particleScale == prevScale || particleScale <= 0) return;
    // Started at a scale not above 0, there is no applied scale to take a ratio against: adopt this one.
    if (prevScale > 0) {
        // Going from 2 to 3 gives 1.5, so a start size of 4 becomes 6. The factor is relative
        // because the components already carry the earlier changes.
        const float factor = particleScale / prevScale;
        if (alsoScaleScenode) transform()->SetLocalScale(transform()->localScale() * factor);
        ScaleWhirletSystems(factor);
        ScaleTrailRenderers(factor);
    }
    // Without this the same factor would be applied again on every frame.
    prevScale = particleScale;
}

void ParticleScaler::ScaleWhirletSystems(float factor) {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) return;
    particles->SetStartSpeed(particles->startSpeed() * factor);
    particles->SetStartSize(particles->startSize() * factor);
    particles->SetGravityModifier(particles->gravityModifier() * factor);
}

void ParticleScaler::ScaleTrailRenderers(float factor) {
    auto* trail = GetComponent<engine::TrailRenderer>();
    if (trail == nullptr) return;
    trail->SetStartWidth(trail->startWidth() * factor);
    trail->SetEndWidth(trail->endWidth() * factor);
}

}  // namespace zumzum
