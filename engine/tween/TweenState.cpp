/*
 * Turns elapsed time into a loop and a position in it, then calls the subclass hooks: Begin once
 * after the delay, Render at each pass, NextLoop between loops.
 */
#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenModule.h"

namespace engine {

TweenState::TweenState(uint64_t id) : id_(id) {}

TweenState::~TweenState() {
    TweenModule::Forget(id_);
}

float TweenState::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + Duration() * float(loops);
}

void TweenState::GoTo(float elapsed) {
    if (complete_ || killed) return;
    elapsed_ = elapsed;
    if (elapsed < delay) return;
    if (!started_) {
        started_ = true;
        Begin();
    }
    float duration = Duration();
    float local = elapsed - delay;
    // With delay 1, duration 2 and 3 loops, 6 elapsed seconds give loop 2, position 1; at 7 the
    // tween ends.
    long loop = duration > 0 ? long(std::floor(local / duration)) : 0;
    float position = duration > 0 ? local - float(loop) * duration : duration;
    bool ends = loops >= 0 && (duration <= 0 || loop >= loops);
    if (ends) {
        loop = loops > 0 ? loops - 1 : 0;
        position = duration;
    }
    // Each loop passed over plays to its end, so what happens inside it (a sequence's callbacks) happens.
    while (loop_ < loop && !killed) {
        Render(duration, loop_);
        ++loop_;
        NextLoop();
    }
    if (killed) return;
    Render(position, loop);
    if (ends && !killed) {
        // Set before the callback, so a Restart inside it can clear the flag and keep the tween
        // playing.
        complete_ = true;
        if (onComplete) onComplete();
    }
}

void TweenState::Rewind() {
    // Before Begin there are no start values to show.
    if (started_) RenderStart();
    elapsed_ = 0;
    loop_ = 0;
    complete_ = false;
}

}  // namespace engine
