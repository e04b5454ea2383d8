#pragma once
// The record of a repeated, per-frame, unscaled or indexed timer entry.
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/timers/DelayDelegates.h"

namespace zumzum {

/// What one frame of a loop in seconds does.
enum class LoopStep { Wait, Call, LastCall };

struct LoopFunction {
    /// Period in seconds (loops, indexed loops); frames left (per-frame loops); seconds left (unscaled
    /// delays).
    float m_cycle = 0;
    /// Seconds left until the next call (loops, indexed loops).
    float m_index = 0;
    DelayVoidDelegate fun{};
    engine::Ref<engine::GameObject> m_obj{};
    /// Calls left; -1 means no limit.
    int m_timer = -1;
    DelayVoidDelegate m_callback{};
    DelayObjectDelegate m_objectCallbacl{};
    std::any m_parameter{};
    int LoopIndex = 0;
    DelayIntDelegate Intfun{};

    /// Takes one frame of `step` seconds off the wait. A due entry calls at most once per frame, so missed
    /// periods are made up one per frame; the last counted call is reported as such.
    LoopStep Advance(float step) {
        m_index -= step;
        if (m_index > 0) return LoopStep::Wait;
        m_index += m_cycle;
        if (m_timer > 0 && --m_timer == 0) return LoopStep::LastCall;
        return LoopStep::Call;
    }
};

}  // namespace zumzum
