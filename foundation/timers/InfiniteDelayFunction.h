#pragma once
// The record of a restartable delay: one pending call that every new request postpones.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/timers/DelayDelegates.h"

namespace zumzum {

struct InfiniteDelayFunction {
    DelayVoidDelegate fun{};
    /// Scaled-clock time at which the call is due.
    float InvokeTime = 0;
    engine::Ref<engine::GameObject> m_obj{};
};

}  // namespace zumzum
