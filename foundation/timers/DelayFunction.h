#pragma once
// The timer service: one scene component that schedules calls in time for owners that may die. Callers use
// the static operations, which do nothing while the service is absent. Keyed entries (one per callback;
// registering the callback again replaces its entry) are stepped once a frame in seven passes; waits in
// seconds, in fixed steps and the cool-down are routines on the service's own object.
//
// Clocks: loops, counted and indexed loops, restartable delays, tweens, their start delays, waits in
// seconds and the cool-down count scaled time; unscaled delays count real time; per-frame loops count
// frames; waits in fixed steps count fixed physics steps.
#include <any>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "foundation/timers/DelayDelegates.h"
#include "foundation/timers/InfiniteDelayFunction.h"
#include "foundation/timers/LoopFunction.h"
#include "foundation/timers/ProgressFunction.h"
#include "foundation/timers/TimerTable.h"

namespace zumzum {

class DelayFunction : public engine::Behaviour {
  public:
    using VoidDelegate = DelayVoidDelegate;
    using IntDelegate = DelayIntDelegate;
    using FloatDelegate = DelayFloatDelegate;
    using ObjectDelegate = DelayObjectDelegate;
    /// The object a request belongs to; a null or destroyed owner cancels the request's calls.
    using Owner = engine::Ref<engine::GameObject>;

    DelayFunction() = default;
    DelayFunction(const DelayFunction&) = delete;

    /// The newest service, or null while none is alive.
    static DelayFunction* getInstance() { return instance_.Get(); }

    /// Calls fun after _timer scaled seconds (0 waits for a later frame) if _go is alive. Not keyed.
    static void Static_RunFunctionForSeconds(VoidDelegate fun, Owner _go, float _timer);
    /// Calls fun after _timer fixed steps if _go is alive; at once when _timer <= 0. Not keyed.
    static void Static_RunFunctionForFixed(VoidDelegate fun, Owner _go, int _timer);
    /// One call after _timer unscaled seconds; 0 calls at once (if _go is alive). A new request restarts it.
    static void Static_RunFunctionForSecondsUnscaledTime(VoidDelegate fun, Owner _go, float _timer);
    /// Endless loop: first call delayStart scaled seconds from now, then every _timer seconds.
    static void Static_RunFunctionLoop(VoidDelegate fun, Owner _go, float _timer, float delayStart);
    /// Drops fun's loop without a call.
    static void Static_RemoveRunFunctionLoop(const VoidDelegate& fun);
    /// _timer calls (first after delayStart, then every _cycle scaled seconds), then callBack; with
    /// _timer <= 0 (or without the service) only callBack, at once, if _go is alive.
    static void Static_RunFunctionLoopCallBack(VoidDelegate fun, Owner _go, int _timer, float _cycle,
                                               float delayStart, VoidDelegate callBack);
    /// As Static_RunFunctionLoopCallBack, with a completion that receives parameter.
    static void Static_RunFunctionLoopCallBackParameter(VoidDelegate fun, Owner _go, int _timer, float _cycle,
                                                        float delayStart, ObjectDelegate callBack,
                                                        std::any parameter);
    /// fun(0) .. fun(_timer - 1), first after delayStart, then every _cycle scaled seconds, then callBack.
    /// _cycle <= 0 makes every call at once; _timer <= 0 (or no service) calls only callBack at once. Calls
    /// made at once need _go alive.
    static void Static_RunFunctionLoopCallBackIndex(IntDelegate fun, Owner _go, int _timer, float _cycle,
                                                    float delayStart, VoidDelegate callBack);
    /// Drops fun's indexed loop without its completion call.
    static void Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun);
    /// One call _delay scaled seconds from now; a new request for the same callback only moves the due time.
    static void Static_RunFunctionInfiniteDelay(VoidDelegate fun, Owner _go, float _delay);
    /// After delay scaled seconds, if _go is alive: feeds startValue..endValue over dur seconds to _fun every
    /// frame (eased by curve when given, null for linear), then _endFun. A looping tween never ends.
    static void static_ProgressFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go, float startValue,
                                        float endValue, float dur, float delay,
                                        const engine::AnimationCurve* curve, bool isLoop);
    /// As static_ProgressFunction from 0 to 1, but _fun gets each frame's increment of the progress.
    static void static_DeltaFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go, float dur,
                                     float delay, const engine::AnimationCurve* curve, bool isLoop);
    /// One call on each of the next _timer frames; -1 calls every frame until removed.
    static void Static_RunFunctionLoopUpdate(VoidDelegate _fun, Owner _go, float _timer);
    /// As Static_RunFunctionLoopUpdate, but leaves an existing entry of _fun untouched.
    static void Static_RunFunctionLoopUpdate2(VoidDelegate _fun, Owner _go, float _timer);
    static void Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun);
    /// Whether _fun has a per-frame entry with a living owner.
    static bool Static_IsRunFunctionLoopUpdate(const VoidDelegate& _fun);
    /// Calls _fun at once unless it is cooling down; then keeps it cooling down for _timer scaled seconds.
    static void Static_CoolDownFun(VoidDelegate _fun, float _timer);

    // Instance forms of the operations above; the static forms call them on getInstance().
    void RunFunctionForSeconds(VoidDelegate fun, Owner _go, float _timer);
    void RunFunctionForFixed(VoidDelegate fun, Owner _go, int _timer);
    void RunFunctionForSecondsUnscaledTime(VoidDelegate fun, Owner _go, float _timer);
    void RunFunctionLoop(VoidDelegate fun, Owner _go, float _timer, float delayStart);
    void RemoveRunFunctionLoop(const VoidDelegate& fun);
    void RunFunctionLoopCallBack(VoidDelegate fun, Owner _go, int _timer, float _cycle, float delayStart,
                                 VoidDelegate callBack);
    void RunFunctionLoopCallBackParameter(VoidDelegate fun, Owner _go, int _timer, float _cycle,
                                          float delayStart, ObjectDelegate callBack, std::any parameter);
    void RunFunctionLoopCallBackIndex(IntDelegate fun, Owner _go, int _timer, float _cycle, float delayStart,
                                      VoidDelegate callBack);
    void RemoveFunctionLoopCallBackIndex(const IntDelegate& fun);
    void RunFunctionInfiniteDelay(VoidDelegate fun, Owner _go, float _delay);
    void StartProgressFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go, float startValue,
                               float endValue, float dur, float delay, const engine::AnimationCurve* curve,
                               bool isLoop);
    void StartDeltaFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go, float dur, float delay,
                            const engine::AnimationCurve* curve, bool isLoop);
    void RunFunctionLoopUpdate(VoidDelegate _fun, Owner _go, float _timer);
    void RunFunctionLoopUpdate2(VoidDelegate _fun, Owner _go, float _timer);
    void RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun);
    bool IsRunFunctionLoopUpdate(const VoidDelegate& _fun);
    void CoolDownFun(VoidDelegate _fun, float _timer);

    /// Callbacks cooling down; one occurrence per accepted request.
    std::vector<VoidDelegate> m_funList;
    TimerTable<VoidDelegate, LoopFunction> m_LoopFun;
    TimerTable<VoidDelegate, LoopFunction> m_LoopFunUpdate;
    TimerTable<VoidDelegate, LoopFunction> m_LoopFunUnscaledTime;
    TimerTable<IntDelegate, LoopFunction> m_LoopFunIndex;
    TimerTable<VoidDelegate, InfiniteDelayFunction> m_InfiniteDelayFunction;
    TimerTable<FloatDelegate, ProgressFunction> m_ProgressFunction;
    TimerTable<FloatDelegate, ProgressFunction> m_DeltaFunction;

  protected:
    void Awake() override;
    /// The frame pass: the seven collections in their fixed order.
    void Update() override;
    void OnDestroy() override;

  private:
    using TweenTable = TimerTable<FloatDelegate, ProgressFunction>;

    void StartTween(TweenTable& table, FloatDelegate fun, VoidDelegate endFun, Owner go, float value0,
                    float value1, float dur, float delay, const engine::AnimationCurve* curve, bool isLoop);
    void StepLoops(float scaledStep);
    void StepFrameLoops();
    void StepUnscaledDelays(float unscaledStep);
    void StepInfiniteDelays(float now);
    void StepIndexedLoops(float scaledStep);
    template <class Stepper>
    void StepTweens(TweenTable& table, Stepper step);
    engine::Routine CoolDown2(VoidDelegate fun, float seconds);

    static inline engine::Ref<DelayFunction> instance_;
};

}  // namespace zumzum
