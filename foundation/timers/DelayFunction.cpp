/*
 * The static operations forward to the current service, which either stores a keyed record in one
 * of seven tables or starts a routine on itself. Update steps the tables in a fixed order through
 * RunPass, which checks owner and callback before it hands a record to its step. A step changes or
 * erases its record first and calls out afterwards, because a call may change the table. Tweens
 * use both ways: a wait routine carries the start delay, and its end puts the record into a table.
 * Cool-downs live apart in m_funList, with one routine per listed callback.
 */
#include "foundation/timers/DelayFunction.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/time/Time.h"
#include "foundation/core/MyDebug.h"
#include "foundation/timers/TimerTexts.h"

namespace zumzum {
namespace {

using engine::Time;
using VoidDelegate = DelayFunction::VoidDelegate;
using Owner = DelayFunction::Owner;

bool OwnerAlive(const Owner& owner) {
    return owner.Get() != nullptr;
}

// A call may be made when its owner lives and the callback's own target has not been freed.
template <class Callback>
bool CanCall(const Owner& owner, const Callback& callback) {
    return OwnerAlive(owner) && callback.IsAlive();
}

// Optional completion calls: skipped when unset or when their target is gone.
template <class Callback, class... A>
void CallIfAlive(const Callback& callback, A&&... args) {
    if (callback.IsAlive()) callback(std::forward<A>(args)...);
}

// Tests the key rather than a callback field of the record, because the records keep the callback
// in different fields: fun in plain loops, Intfun in indexed ones.
template <class Key, class Record>
bool EntryAlive(const Key& key, const Record& record) {
    return CanCall(record.m_obj, key);
}

// The record of key, treating (and dropping) an entry of a dead owner as no entry.
template <class Key, class Record>
Record* FindLive(TimerTable<Key, Record>& table, const Key& key) {
    Record* record = table.Find(key);
    if (record != nullptr && !EntryAlive(key, *record)) {
        table.Erase(key);
        return nullptr;
    }
    return record;
}

// Visits a copy of the keys, looking each entry up again: entries removed meanwhile are skipped, replaced
// ones are seen in their new form, and entries added during the pass wait for the next frame. Entries of
// dead owners are dropped without a call. A visit must not touch its record after making a call, since a
// call may change the table.
template <class Key, class Record, class Visit>
void RunPass(TimerTable<Key, Record>& table, Visit visit) {
    std::vector<Key> keys;
    table.CopyKeys(keys);
    for (const Key& key : keys) {
        Record* record = table.Find(key);
        if (record == nullptr) continue;
        // Checked right before each visit and not once for the whole pass, so when an earlier call
        // has ended an owner, its later entries get no call.
        if (!EntryAlive(key, *record)) {
            table.Erase(key);
            continue;
        }
        visit(key, *record);
    }
}

// The parameters are taken by value because the routine outlives the request that started it. The
// owner is tested only after the wait, so one that dies meanwhile cancels the call.
engine::Routine RunFunctionForSeconds2(VoidDelegate fun, Owner owner, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (CanCall(owner, fun)) fun();
}

// Waits once per fixed step, so with steps 3 the call follows the third wait. The owner is tested
// once, after the last one.
engine::Routine RunFunctionForFixed2(VoidDelegate fun, Owner owner, int steps) {
    for (int step = 0; step < steps; ++step)
        co_await engine::WaitFixedStep{};
    if (CanCall(owner, fun)) fun();
}

void LogCoolDown(std::string_view text, size_t count) {
    std::string line(text);
    line += std::to_string(count);
    MyDebug::LogOrange(line);
}

}  // namespace

void DelayFunction::Static_RunFunctionForSeconds(VoidDelegate fun, Owner _go, float _timer) {
    if (DelayFunction* service = getInstance()) service->RunFunctionForSeconds(std::move(fun), _go, _timer);
}
void DelayFunction::Static_RunFunctionForFixed(VoidDelegate fun, Owner _go, int _timer) {
    if (DelayFunction* service = getInstance()) service->RunFunctionForFixed(std::move(fun), _go, _timer);
}
void DelayFunction::Static_RunFunctionForSecondsUnscaledTime(VoidDelegate fun, Owner _go, float _timer) {
    if (DelayFunction* service = getInstance())
        service->RunFunctionForSecondsUnscaledTime(std::move(fun), _go, _timer);
}
void DelayFunction::Static_RunFunctionLoop(VoidDelegate fun, Owner _go, float _timer, float delayStart) {
    if (DelayFunction* service = getInstance())
        service->RunFunctionLoop(std::move(fun), _go, _timer, delayStart);
}
void DelayFunction::Static_RemoveRunFunctionLoop(const VoidDelegate& fun) {
    if (DelayFunction* service = getInstance()) service->RemoveRunFunctionLoop(fun);
}
void DelayFunction::Static_RunFunctionLoopCallBack(VoidDelegate fun, Owner _go, int _timer, float _cycle,
                                                   float delayStart, VoidDelegate callBack) {
    // Only one branch runs, so callBack is moved from only when a service takes it and is still
    // whole in the else branch.
    if (DelayFunction* service = getInstance())
        service->RunFunctionLoopCallBack(std::move(fun), _go, _timer, _cycle, delayStart,
                                         std::move(callBack));
    else if (CanCall(_go, callBack))
        callBack();
}
void DelayFunction::Static_RunFunctionLoopCallBackParameter(VoidDelegate fun, Owner _go, int _timer,
                                                            float _cycle, float delayStart,
                                                            ObjectDelegate callBack, std::any parameter) {
    if (DelayFunction* service = getInstance())
        service->RunFunctionLoopCallBackParameter(std::move(fun), _go, _timer, _cycle, delayStart,
                                                  std::move(callBack), std::move(parameter));
    else if (CanCall(_go, callBack))
        callBack(parameter);
}
void DelayFunction::Static_RunFunctionLoopCallBackIndex(IntDelegate fun, Owner _go, int _timer, float _cycle,
                                                        float delayStart, VoidDelegate callBack) {
    // Without a service none of the indexed calls is made, not even for _cycle <= 0, where a
    // service would make them all inside the request.
    if (DelayFunction* service = getInstance())
        service->RunFunctionLoopCallBackIndex(std::move(fun), _go, _timer, _cycle, delayStart,
                                              std::move(callBack));
    else if (CanCall(_go, callBack))
        callBack();
}
void DelayFunction::Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun) {
    if (DelayFunction* service = getInstance()) service->RemoveFunctionLoopCallBackIndex(fun);
}
void DelayFunction::Static_RunFunctionInfiniteDelay(VoidDelegate fun, Owner _go, float _delay) {
    if (DelayFunction* service = getInstance())
        service->RunFunctionInfiniteDelay(std::move(fun), _go, _delay);
}
void DelayFunction::static_ProgressFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go,
                                            float startValue, float endValue, float dur, float delay,
                                            const engine::AnimationCurve* curve, bool isLoop) {
    if (DelayFunction* service = getInstance())
        service->StartProgressFunction(std::move(_fun), std::move(_endFun), _go, startValue, endValue, dur,
                                       delay, curve, isLoop);
}
void DelayFunction::static_DeltaFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go, float dur,
                                         float delay, const engine::AnimationCurve* curve, bool isLoop) {
    if (DelayFunction* service = getInstance())
        service->StartDeltaFunction(std::move(_fun), std::move(_endFun), _go, dur, delay, curve, isLoop);
}
void DelayFunction::Static_RunFunctionLoopUpdate(VoidDelegate _fun, Owner _go, float _timer) {
    if (DelayFunction* service = getInstance()) service->RunFunctionLoopUpdate(std::move(_fun), _go, _timer);
}
void DelayFunction::Static_RunFunctionLoopUpdate2(VoidDelegate _fun, Owner _go, float _timer) {
    if (DelayFunction* service = getInstance()) service->RunFunctionLoopUpdate2(std::move(_fun), _go, _timer);
}
void DelayFunction::Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    if (DelayFunction* service = getInstance()) service->RemoveRunFunctionLoopUpdate(_fun);
}
bool DelayFunction::Static_IsRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    DelayFunction* service = getInstance();
    return service != nullptr && service->IsRunFunctionLoopUpdate(_fun);
}
void DelayFunction::Static_CoolDownFun(VoidDelegate _fun, float _timer) {
    if (DelayFunction* service = getInstance()) service->CoolDownFun(std::move(_fun), _timer);
}

// Each request starts its own routine, so two requests for one callback make two calls, and the
// remove operations do not reach them.
void DelayFunction::RunFunctionForSeconds(VoidDelegate fun, Owner _go, float _timer) {
    StartCoroutine(RunFunctionForSeconds2(std::move(fun), _go, _timer));
}

void DelayFunction::RunFunctionForFixed(VoidDelegate fun, Owner _go, int _timer) {
    // With no steps to wait the routine calls before its first suspension, i.e. inside this request.
    StartCoroutine(RunFunctionForFixed2(std::move(fun), _go, _timer));
}

void DelayFunction::RunFunctionForSecondsUnscaledTime(VoidDelegate fun, Owner _go, float _timer) {
    // Only exactly 0 calls inside the request. A negative time is stored like a positive one and
    // falls due in the next unscaled pass.
    if (_timer == 0) {
        if (CanCall(_go, fun)) fun();
        return;
    }
    // Here m_cycle holds the seconds left, not a period; StepUnscaledDelays counts it down.
    m_LoopFunUnscaledTime.Set(fun, LoopFunction{.m_cycle = _timer, .fun = fun, .m_obj = _go});
}

void DelayFunction::RunFunctionLoop(VoidDelegate fun, Owner _go, float _timer, float delayStart) {
    // The start delay goes into m_index, and m_timer is left at its default, while counted loops
    // fill it. Both kinds share m_LoopFun, so an endless and a counted loop for the same fun
    // replace each other.
    m_LoopFun.Set(fun, LoopFunction{.m_cycle = _timer, .m_index = delayStart, .fun = fun, .m_obj = _go});
}

// Counted loops live in the same table, so this ends them too, without their completion call.
void DelayFunction::RemoveRunFunctionLoop(const VoidDelegate& fun) {
    m_LoopFun.Erase(fun);
}

void DelayFunction::RunFunctionLoopCallBack(VoidDelegate fun, Owner _go, int _timer, float _cycle,
                                            float delayStart, VoidDelegate callBack) {
    // With no call to make, only the completion runs, and an entry that fun already has in
    // m_LoopFun stays as it is.
    if (_timer < 1) {
        if (CanCall(_go, callBack)) callBack();
        return;
    }
    m_LoopFun.Set(fun, LoopFunction{.m_cycle = _cycle,
                                    .m_index = delayStart,
                                    .fun = fun,
                                    .m_obj = _go,
                                    .m_timer = _timer,
                                    .m_callback = std::move(callBack)});
}

void DelayFunction::RunFunctionLoopCallBackParameter(VoidDelegate fun, Owner _go, int _timer, float _cycle,
                                                     float delayStart, ObjectDelegate callBack,
                                                     std::any parameter) {
    if (_timer < 1) {
        if (CanCall(_go, callBack)) callBack(parameter);
        return;
    }
    // Fills m_objectCallbacl and m_parameter but not m_callback, which lets StepLoops try both
    // completions and make just the one that was set.
    m_LoopFun.Set(fun, LoopFunction{.m_cycle = _cycle,
                                    .m_index = delayStart,
                                    .fun = fun,
                                    .m_obj = _go,
                                    .m_timer = _timer,
                                    .m_objectCallbacl = std::move(callBack),
                                    .m_parameter = std::move(parameter)});
}

void DelayFunction::RunFunctionLoopCallBackIndex(IntDelegate fun, Owner _go, int _timer, float _cycle,
                                                 float delayStart, VoidDelegate callBack) {
    // Only a positive period with at least one call is stored. Otherwise delayStart is ignored and
    // everything happens in this request: _timer 3 with _cycle 0 makes fun(0), fun(1), fun(2) and
    // then callBack, while _timer 0 goes straight to callBack.
    if (_timer >= 1 && _cycle > 0) {
        m_LoopFunIndex.Set(fun, LoopFunction{.m_cycle = _cycle,
                                             .m_index = delayStart,
                                             .m_obj = _go,
                                             .m_timer = _timer,
                                             .m_callback = std::move(callBack),
                                             .Intfun = fun});
        return;
    }
    for (int index = 0; index < _timer; ++index) {
        // Tested again for every index, since fun may end the owner or its own target; in that
        // case the completion is dropped as well.
        if (!CanCall(_go, fun)) return;
        fun(index);
    }
    if (CanCall(_go, callBack)) callBack();
}

void DelayFunction::RemoveFunctionLoopCallBackIndex(const IntDelegate& fun) {
    m_LoopFunIndex.Erase(fun);
}

void DelayFunction::RunFunctionInfiniteDelay(VoidDelegate fun, Owner _go, float _delay) {
    float due = Time::time() + _delay;
    // Requests at times 10 and 11 with a delay of 2 give one call, due at 13 instead of 12. The
    // pending record keeps the owner of its first request, even when _go differs now; only a dead
    // entry is replaced by a new one.
    if (InfiniteDelayFunction* pending = FindLive(m_InfiniteDelayFunction, fun)) {
        pending->InvokeTime = due;
        return;
    }
    m_InfiniteDelayFunction.Set(fun, InfiniteDelayFunction{.fun = fun, .InvokeTime = due, .m_obj = _go});
}

void DelayFunction::StartProgressFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go,
                                          float startValue, float endValue, float dur, float delay,
                                          const engine::AnimationCurve* curve, bool isLoop) {
    StartTween(m_ProgressFunction, std::move(_fun), std::move(_endFun), _go, startValue, endValue, dur, delay,
               curve, isLoop);
}

void DelayFunction::StartDeltaFunction(FloatDelegate _fun, VoidDelegate _endFun, Owner _go, float dur,
                                       float delay, const engine::AnimationCurve* curve, bool isLoop) {
    // The range is fixed at 0 to 1. What makes this an increment tween is the table it goes into,
    // because Update steps m_DeltaFunction with DeltaStep.
    StartTween(m_DeltaFunction, std::move(_fun), std::move(_endFun), _go, 0, 1, dur, delay, curve, isLoop);
}

void DelayFunction::StartTween(TweenTable& table, FloatDelegate fun, VoidDelegate endFun, Owner go,
                               float value0, float value1, float dur, float delay,
                               const engine::AnimationCurve* curve, bool isLoop) {
    // The start delay is an ordinary wait in seconds; the tween's clock starts when it is registered.
    std::optional<engine::AnimationCurve> ownCurve;
    // The curve is copied now because the caller's pointer need not be valid any more when the
    // start delay ends.
    if (curve != nullptr) ownCurve = *curve;
    // A pointer is captured because [=] would copy the whole table behind the reference, and the
    // tween would be registered in that copy.
    TweenTable* target = &table;
    RunFunctionForSeconds(
        VoidDelegate::FromLambda([=] {
            // Registration happens when the delay ends, so an earlier tween of the same fun runs
            // on until then and is replaced at that moment. Of two overlapping requests, the one
            // whose delay ends last stays.
            target->Set(fun, ProgressFunction(fun, endFun, go, value0, value1, dur, ownCurve, isLoop));
        }),
        go, delay);
}

void DelayFunction::RunFunctionLoopUpdate(VoidDelegate _fun, Owner _go, float _timer) {
    m_LoopFunUpdate.Set(_fun, LoopFunction{.m_cycle = _timer, .fun = _fun, .m_obj = _go});
}

void DelayFunction::RunFunctionLoopUpdate2(VoidDelegate _fun, Owner _go, float _timer) {
    // FindLive drops an entry whose owner or target is dead, so such a leftover does not block the
    // new registration.
    if (FindLive(m_LoopFunUpdate, _fun) == nullptr) RunFunctionLoopUpdate(std::move(_fun), _go, _timer);
}

void DelayFunction::RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    m_LoopFunUpdate.Erase(_fun);
}

bool DelayFunction::IsRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    // The lookup erases a dead entry, so this query may change the table.
    return FindLive(m_LoopFunUpdate, _fun) != nullptr;
}

void DelayFunction::CoolDownFun(VoidDelegate _fun, float _timer) {
    // A zero time calls without listing _fun, and it is tested before the list is searched, so the
    // call is made even while _fun is cooling down.
    if (_timer == 0) {
        CallIfAlive(_fun);
        return;
    }
    // A refused request leaves no trace: it neither calls later nor lengthens the cool-down under
    // way.
    if (std::find(m_funList.begin(), m_funList.end(), _fun) != m_funList.end()) return;
    LogCoolDown(kCoolDownRequestLog, m_funList.size());
    // The routine runs up to its first wait inside this request, so _fun has already been called
    // when CoolDownFun returns.
    StartCoroutine(CoolDown2(std::move(_fun), _timer));
}

engine::Routine DelayFunction::CoolDown2(VoidDelegate fun, float seconds) {
    // Listed before the call, so a callback that asks for its own cool-down is ignored instead of recursing.
    m_funList.push_back(fun);
    CallIfAlive(fun);
    LogCoolDown(kCoolDownAddLog, m_funList.size());
    co_await engine::WaitSeconds{seconds};
    // Searched anew after the wait, because other callbacks may have joined or left the list
    // meanwhile and a position kept from before would no longer hold. A missing entry is accepted.
    auto cooling = std::find(m_funList.begin(), m_funList.end(), fun);
    if (cooling != m_funList.end()) m_funList.erase(cooling);
    LogCoolDown(kCoolDownRemoveLog, m_funList.size());
}

// The newest service takes over the static operations; entries held by an earlier one stay in that
// one's own tables.
void DelayFunction::Awake() {
    instance_ = this;
    DontDestroyOnLoad(this);
}

// Pending entries end here without their calls or completions. instance_ is not reset, since the
// reference reads null once the service is gone.
void DelayFunction::OnDestroy() {
    m_funList.clear();
    m_LoopFun.Clear();
    m_LoopFunUpdate.Clear();
    m_LoopFunUnscaledTime.Clear();
    m_LoopFunIndex.Clear();
    m_InfiniteDelayFunction.Clear();
    m_ProgressFunction.Clear();
    m_DeltaFunction.Clear();
}

// The scaled step and the current time are read before any callback runs, so the passes that use
// them agree on one moment.
void DelayFunction::Update() {
    const float scaledStep = Time::deltaTime();
    const float now = Time::time();
    StepLoops(scaledStep);
    // A pass puts off only entries added to its own table. A per-frame loop registered by a call
    // in StepLoops therefore gets its first call here in the same frame, while one registered from
    // inside StepFrameLoops waits for the next.
    StepFrameLoops();
    StepUnscaledDelays(Time::unscaledDeltaTime());
    StepInfiniteDelays(now);
    StepIndexedLoops(scaledStep);
    StepTweens(m_ProgressFunction, [now](ProgressFunction& tween) { return tween.ValueStep(now); });
    StepTweens(m_DeltaFunction,
               [now, scaledStep](ProgressFunction& tween) { return tween.DeltaStep(now, scaledStep); });
}

// In every pass an entry that ends is removed before its calls, so a callback that registers itself again
// from inside its last call (or its completion call) keeps the new entry.

void DelayFunction::StepLoops(float scaledStep) {
    RunPass(m_LoopFun, [&](const VoidDelegate& fun, LoopFunction& loop) {
        LoopStep step = loop.Advance(scaledStep);
        if (step == LoopStep::Wait) return;
        if (step == LoopStep::Call) {
            fun();
            return;
        }
        // This is the last call. The record is moved out because Erase ends it while its
        // completion and parameter are still needed.
        LoopFunction done = std::move(loop);
        // The key passed to the visit lives in RunPass's copied list, not in the table, so fun can
        // still be called after its entry is erased.
        m_LoopFun.Erase(fun);
        fun();
        CallIfAlive(done.m_callback);
        CallIfAlive(done.m_objectCallbacl, done.m_parameter);
    });
}

void DelayFunction::StepFrameLoops() {
    RunPass(m_LoopFunUpdate, [&](const VoidDelegate& fun, LoopFunction& loop) {
        // m_cycle counts the frames left. With _timer 2 the first two passes leave 1 and then 0
        // and make a call each, and the third erases the entry without one, so it still counts as
        // running until then. The exact tests for 0 and -1 rely on whole numbers.
        if (loop.m_cycle == 0) {
            m_LoopFunUpdate.Erase(fun);
            return;
        }
        // The value -1 is never lowered, so such a loop does not reach 0. The count goes down
        // before the call because fun may remove or replace this very entry.
        if (loop.m_cycle != -1) loop.m_cycle -= 1;
        fun();
    });
}

void DelayFunction::StepUnscaledDelays(float unscaledStep) {
    RunPass(m_LoopFunUnscaledTime, [&](const VoidDelegate& fun, LoopFunction& delay) {
        // A delay of 1 with frame steps of 0.4 goes to 0.6, 0.2 and -0.2, so the call comes in the
        // third pass; the overshoot is dropped.
        delay.m_cycle -= unscaledStep;
        if (delay.m_cycle > 0) return;
        m_LoopFunUnscaledTime.Erase(fun);
        fun();
    });
}

void DelayFunction::StepInfiniteDelays(float now) {
    RunPass(m_InfiniteDelayFunction, [&](const VoidDelegate& fun, InfiniteDelayFunction& delay) {
        // Compared with a point in time instead of counted down, which is what lets a repeated
        // request move the call by changing InvokeTime alone. A clock exactly at InvokeTime is
        // due.
        if (now < delay.InvokeTime) return;
        m_InfiniteDelayFunction.Erase(fun);
        fun();
    });
}

void DelayFunction::StepIndexedLoops(float scaledStep) {
    RunPass(m_LoopFunIndex, [&](const IntDelegate& fun, LoopFunction& loop) {
        LoopStep step = loop.Advance(scaledStep);
        if (step == LoopStep::Wait) return;
        // Read and raised before either call, as the record may be gone afterwards. With _timer 3
        // the calls get 0, 1 and 2, and the last takes its index from here too.
        int index = loop.LoopIndex++;
        if (step == LoopStep::Call) {
            fun(index);
            return;
        }
        // Only the completion has to be saved from the record, since the index is already a local
        // copy.
        VoidDelegate completion = std::move(loop.m_callback);
        m_LoopFunIndex.Erase(fun);
        fun(index);
        CallIfAlive(completion);
    });
}

// One body serves both tween tables; the stepper decides whether step.value is the current value
// or this frame's increment.
template <class Stepper>
void DelayFunction::StepTweens(TweenTable& table, Stepper stepper) {
    RunPass(table, [&](const FloatDelegate& fun, ProgressFunction& tween) {
        TweenStep step = stepper(tween);
        if (!step.finished) {
            fun(step.value);
            return;
        }
        VoidDelegate end = std::move(tween.endfun);
        table.Erase(fun);
        // The final value is still delivered before the end call. step is a local copy, so erasing
        // the record does not affect it.
        fun(step.value);
        CallIfAlive(end);
    });
}

}  // namespace zumzum
