#pragma once
// A simple particle emitter drawn in the world: while playing it emits `emissionRate` particles a second
// from its object's origin, each flying out at startSpeed in its own direction (spread evenly round the
// circle, so runs repeat without drawing random numbers), pulled down by gravity times gravityModifier,
// drawn as a startSize square (its sprite, or plain) and gone after startLifetime. Particles live in the
// object's space and move with it. It runs on game time times simulationSpeed.
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

class ParticleSystem : public MeshRenderer {
  public:
    /// World units per second squared that a gravityModifier of 1 pulls down with.
    static constexpr float kGravity = 9.81f;

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) = default;

    /// Particles a second while playing.
    float emissionRate() const { return emissionRate_; }
    void SetEmissionRate(float rate) { emissionRate_ = rate; }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count; }
    /// Seconds a particle lives.
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    /// Units a second a particle starts with.
    float startSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    /// The side of a particle's square in units.
    float startSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    float gravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float modifier) { gravityModifier_ = modifier; }
    /// The playback speed: how much faster than game time the particles run.
    float simulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed; }
    /// Whether it starts emitting when its object first comes up.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play() { playing_ = true; }
    /// Stops emitting; the live particles fly on to the end of their lives.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    /// Advances the particles by `seconds` of their own time.
    void Simulate(float seconds);
    /// A startSize square round each particle, in the object's space.
    Mesh LocalMesh() const override;

  protected:
    void Awake() override { playing_ = playOnAwake_; }
    void Update() override;

  private:
    void Emit();

    float emissionRate_ = 10;
    int maxParticles_ = 100;
    float startLifetime_ = 1;
    float startSpeed_ = 5;
    float startSize_ = 1;
    float gravityModifier_ = 0;
    float simulationSpeed_ = 1;
    bool playOnAwake_ = true;
    bool playing_ = false;
    float pendingEmission_ = 0;
    int emitted_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
