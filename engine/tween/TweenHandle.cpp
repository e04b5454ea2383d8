/*
 * Looks the tween up by id at each call, so a handle never keeps a pointer to a freed one.
 */
#include "engine/tween/TweenHandle.h"

#include <cmath>

#include "engine/tween/TweenModule.h"

namespace engine {

TweenState* TweenHandle::State() const {
    return id_ == 0 ? nullptr : TweenModule::Get().Find(id_);
}

bool TweenHandle::IsPlaying() const {
    TweenState* state = State();
    return state && !state->complete() && state->TargetsAlive();
}

void TweenHandle::Kill(bool complete) const {
    TweenState* state = State();
    if (state == nullptr) return;
    if (complete && std::isfinite(state->FullDuration()) && state->TargetsAlive())
        state->GoTo(state->FullDuration());
    // Marked after the jump, since GoTo does nothing on a killed tween; the module frees it later.
    state->killed = true;
}

void TweenHandle::Restart() const {
    TweenState* state = State();
    if (state && !state->nested) state->Rewind();
}

}  // namespace engine
