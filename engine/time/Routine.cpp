/*
 * Runs coroutines as scheduler entries, each with a top handle, the routine that was started, and
 * a leaf, the innermost one now suspended, which is what gets resumed. Awaiting a Routine moves
 * the leaf down to the child, and the child's end moves it back up. Awaiting a RoutineAwaitable
 * records the wait on the entry in running_, and the fixed-step, frame and end-of-frame passes
 * resume entries whose wait is met. Stopping only marks an entry; Compact and Clear destroy the
 * coroutines.
 */
#include "engine/time/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    std::coroutine_handle<> next = h.promise().continuation;
    // A started routine has no parent; the no-op handle returns control to Resume, which then sees
    // it done.
    if (!next) return std::noop_coroutine();
    // Without this the entry would still point at the finished child, and resuming that is
    // undefined.
    if (auto* running = RoutineScheduler::Current().running_) running->leaf = next;
    return next;
}

// A child's exception is kept for its parent. One that escapes a started routine is logged and
// ends just that routine, which then counts as finished.
void Routine::promise_type::unhandled_exception() {
    if (continuation) {
        error = std::current_exception();  // rethrown in the awaiting parent
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("unknown exception in routine");
    }
}

Routine::~Routine() {
    // An awaited child lives in its parent's coroutine frame, so destroying the top one takes the
    // nested ones with it. After Release the handle is null and nothing happens here.
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    if (auto* running = RoutineScheduler::Current().running_) running->leaf = handle_;
    // Returning the child's handle starts it at once, while the parent stays suspended until the
    // child's final suspension.
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void RoutineAwaitable::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    RoutineScheduler::Entry* running = scheduler.running_;
    if (running == nullptr) {
        Log::Error("a routine waited outside StartCoroutine; it will never resume");
        return;
    }
    running->leaf = h;
    running->wait = wait;
    // The serial and the frame number let later passes tell how old this wait is.
    running->waitSerial = scheduler.serial_;
    running->waitFrame = Time::frameCount();
}

WaitSeconds::WaitSeconds(float seconds) {
    wait.kind = RoutineWait::Kind::Seconds;
    // The deadline is fixed at construction, not when awaited: at 2.0 s, a wait of 0.5 ends at
    // 2.5.
    wait.until = Time::timeAsDouble() + seconds;
}
WaitRealtime::WaitRealtime(float seconds) {
    wait.kind = RoutineWait::Kind::Realtime;
    wait.until = Time::unscaledTimeAsDouble() + seconds;
}
WaitUntil::WaitUntil(std::function<bool()> predicate) {
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = std::move(predicate);
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineScheduler& RoutineScheduler::Current() {
    return Engine::Get().routines();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    // From here the handle has no other owner, so it must either be destroyed or end up in an
    // entry.
    auto handle = routine.Release();
    if (!handle) return {};
    if (owner == nullptr || owner->gameObject() == nullptr || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("StartCoroutine on an inactive object: " + (owner ? owner->name() : std::string("?")));
        handle.destroy();
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->top = entry->leaf = handle;
    Entry* raw = entry.get();
    // Stored before the first resume, so a routine can already be stopped during its first
    // stretch. raw stays valid if nested starts make the vector grow, since entries are allocated
    // singly.
    entries_.push_back(std::move(entry));
    ++serial_;
    // Runs the routine up to its first wait before Start returns.
    Resume(*raw);
    return RoutineHandle(raw->id);
}

void RoutineScheduler::Resume(Entry& entry) {
    // Resumes nest when a routine starts another; restoring the outer entry lets its next wait be
    // recorded on itself and not on the inner one.
    Entry* previous = running_;
    running_ = &entry;
    entry.leaf.resume();
    running_ = previous;
    if (entry.top.done()) entry.finished = true;
}

bool RoutineScheduler::OwnerGone(const Entry& entry) const {
    Behaviour* owner = entry.owner.Get();
    return owner == nullptr || owner->gameObject() == nullptr || !owner->gameObject()->activeInHierarchy();
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    uint64_t pass = ++serial_;
    // Routines started during the pass are appended past this count and so are left for a later
    // one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.stopped) continue;
        if (OwnerGone(entry)) {
            // Final: switching the object on again does not revive the routine.
            entry.stopped = true;
            continue;
        }
        // A wait recorded during pass 8 carries at least serial 8, so pass 8 skips it and a later
        // pass may take it.
        if (entry.waitSerial >= pass || !ready(entry)) continue;
        Resume(entry);
    }
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const Entry& e) { return e.wait.kind == RoutineWait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeFrame() {
    // Waits of the frame kinds never end in the frame that began them.
    long frame = Time::frameCount();
    ResumeWhere([frame](const Entry& e) {
        const RoutineWait& w = e.wait;
        // A wait begun in frame 10 is first looked at in frame 11, even one of zero seconds begun
        // in Update, ahead of this pass.
        if (e.waitFrame >= frame) return false;
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame:
                return true;
            case RoutineWait::Kind::Seconds:
                return Time::timeAsDouble() >= w.until;
            case RoutineWait::Kind::Realtime:
                return Time::unscaledTimeAsDouble() >= w.until;
            case RoutineWait::Kind::Until:
                // An empty predicate counts as met, so the wait ends at the first check.
                return !w.predicate || w.predicate();
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const Entry& e) { return e.wait.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Entries stay in the order they were started, so their ids ascend.
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), handle.id(),
                         [](const std::unique_ptr<Entry>& entry, uint64_t id) { return entry->id < id; });
    // The search finds the first id not below the wanted one. With ids 3, 5 and 9, a handle to the
    // freed 4 lands on 5, so equality must be checked.
    if (it != entries_.end() && (*it)->id == handle.id()) (*it)->stopped = true;
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    // Only marks, since the caller may be one of these routines and its frame must survive until
    // it suspends.
    for (auto& entry : entries_)
        if (entry->owner.Get() == owner) entry->stopped = true;
}

void RoutineScheduler::Compact() {
    for (auto& entry : entries_)
        if (!entry->finished && !entry->stopped && OwnerGone(*entry)) entry->stopped = true;
    std::vector<std::unique_ptr<Entry>> dead;
    // A stable partition keeps the ids ascending, which Stop's binary search needs.
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !e->finished && !e->stopped; });
    std::move(keep, entries_.end(), std::back_inserter(dead));
    entries_.erase(keep, entries_.end());
    // Destroying a coroutine runs the destructors of its locals, which may call the scheduler; the
    // dead have already left entries_ by then.
    for (auto& entry : dead)
        entry->top.destroy();
}

void RoutineScheduler::Clear() {
    std::vector<std::unique_ptr<Entry>> all;
    // Emptied first for the same reason as in Compact: destructors that reach the scheduler find
    // no half-destroyed entries.
    all.swap(entries_);
    for (auto& entry : all)
        entry->top.destroy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return RoutineScheduler::Current().Start(this, std::move(routine));
}
void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    RoutineScheduler::Current().Stop(handle);
}
void Behaviour::StopAllCoroutines() {
    RoutineScheduler::Current().StopAll(this);
}

}  // namespace engine
