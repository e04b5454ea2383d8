#pragma once
// The engine's clocks. Scaled time follows the time scale and advances by min(real dt, 1/3 s) x scale per
// frame; unscaled time follows real time; fixed steps are 0.02 s of scaled time.

namespace engine {

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    /// Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Scaled seconds since start (the fixed clock inside FixedUpdate).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    /// Real seconds since start, as the engine was told by its ticks.
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime();
    static float timeScale();
    /// Negative values are taken as 0.
    static void SetTimeScale(float scale);
    /// Frames begun so far; the first Tick is frame 1.
    static long frameCount();
    /// -1: as fast as the platform allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();

  private:
    friend class Engine;
    struct Clock {
        double time = 0, unscaledTime = 0, fixedTime = 0, accumulator = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        long frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };
    static Clock& clock();
};

}  // namespace engine
