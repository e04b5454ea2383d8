/*
 * Every start stores the end call and the end time and registers SetTime as a loop keyed by this
 * object and method, which is how Shop finds the same entry again. SetTime compares the clock with
 * EndTime instead of adding up periods, so late frames do not make the count drift.
 */
#include "foundation/timers/CountDown.h"

#include "foundation/utils/Commonfun.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {
namespace {

constexpr float kPeriod = 0.5f;

std::string RemainingText(CountDownFormat format, int seconds) {
    switch (format) {
        case CountDownFormat::M_S:
            return CommonFunction::IntChooseTime2(seconds);
        case CountDownFormat::H_M_S:
            return CommonFunction::IntChooseTime(seconds);
        case CountDownFormat::D_H_M_S:
            return CommonFunction::IntChooseTime3(seconds);
    }
    return {};
}

// Cut toward zero; a count beyond the int range shows the largest int rather than overflowing.
int WholeSeconds(double seconds) {
    return static_cast<int>(std::min(seconds, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

CountDown::CountDown(const CountDown& other)
    : Behaviour(other), m_time(other.m_time), m_Format(other.m_Format) {}

void CountDown::StartCountDown(float count, MyDelegate::VoidDelegate _fun) {
    Endfun = std::move(_fun);
    if (count > 0) {
        EndTime = engine::Time::time() + count;
        DelayFunction::Static_RemoveRunFunctionLoop(Tick());
        DelayFunction::Static_RunFunctionLoop(Tick(), gameObject(), kPeriod, 0);
    } else if (Endfun.IsAlive()) {
        Endfun();
    }
}

void CountDown::Shop() {
    DelayFunction::Static_RemoveRunFunctionLoop(Tick());
}

void CountDown::SetTime() {
    const float now = engine::Time::time();
    if (now <= EndTime) {
        // With EndTime 10 and the clock at 7.5 the label gets the text for 2; at exactly 10 it
        // gets the text for 0, and the end call waits for a later pass.
        Commonfun::SetLabel(m_time,
                            RemainingText(m_Format, WholeSeconds(static_cast<double>(EndTime) - now)));
        return;
    }
    // Stopped before the end call, so a StartCountDown made from inside that call keeps its new
    // loop.
    Shop();
    if (Endfun.IsAlive()) Endfun();
}

}  // namespace zumzum
