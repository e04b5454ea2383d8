/*
 * Gives access to the one set of clocks, which Engine::Tick advances and Engine::Reset replaces
 * with fresh values.
 */
#include "engine/time/Time.h"

namespace engine {

Time::Clock& Time::clock() {
    static Clock c;
    return c;
}

float Time::deltaTime() {
    return clock().inFixedStep ? kFixedDeltaTime : clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::time() {
    // The clocks are kept as doubles because floats grow coarse: near 100,000 s neighbouring
    // floats are about 0.008 s apart.
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    // Inside a fixed step callers see the fixed clock, which moves by one step at a time.
    return clock().inFixedStep ? clock().fixedTime : clock().time;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return clock().unscaledTime;
}
float Time::fixedTime() {
    return static_cast<float>(clock().fixedTime);
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails the comparison too and becomes 0.
    clock().timeScale = scale > 0 ? scale : 0;
}
long Time::frameCount() {
    return clock().frameCount;
}
int Time::targetFrameRate() {
    return clock().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    clock().targetFrameRate = fps;
}
bool Time::inFixedTimeStep() {
    return clock().inFixedStep;
}

}  // namespace engine
