/*
 * Moves, ages, retires and emits particles on scaled game time, then turns the live ones into
 * squares. Update feeds Simulate, which advances the existing particles before it emits, so a new
 * one stays at the origin with age 0 until the next step.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {
namespace {
// Successive particles turn by the golden angle, which spreads any number of them evenly.
constexpr float kGoldenAngle = 2.39996323f;
}  // namespace

void ParticleSystem::Update() {
    Simulate(Time::deltaTime() * simulationSpeed_);
}

void ParticleSystem::Emit() {
    const float angle = kGoldenAngle * static_cast<float>(emitted_++);
    particles_.push_back({Vector2::zero(), Vector2{std::cos(angle), std::sin(angle)} * startSpeed_, 0});
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.velocity.y -= kGravity * gravityModifier_ * seconds;
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime_; });
    if (!playing_) return;
    // The fraction carries over: at a rate of 10, a step of 0.25 emits two and keeps 0.5. At
    // maxParticles_ the due particles are used up unemitted, so no backlog builds.
    pendingEmission_ += emissionRate_ * seconds;
    for (; pendingEmission_ >= 1; pendingEmission_ -= 1)
        if (static_cast<int>(particles_.size()) < maxParticles_) Emit();
}

Mesh ParticleSystem::LocalMesh() const {
    Mesh squares;
    const float half = startSize_ / 2;
    for (const Particle& p : particles_) {
        squares.AddFan(
            Mesh::Quad({p.position.x - half, p.position.y - half, startSize_, startSize_}).vertices);
    }
    return squares;
}

}  // namespace engine
