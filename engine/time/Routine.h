#pragma once
// Routines: C++20 coroutines started on a Behaviour, which owns them (they die with it or when its object is
// switched off). Pass parameters by value; a routine may co_await another Routine, which runs as its child.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Routine {
  public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> continuation;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one; its exception reaches the parent.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume();

    /// Hands the coroutine to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Realtime, FixedStep, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> predicate;
};

/// Base of the awaitables: records the wait on the running routine.
struct RoutineAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
/// Resumes in the next frame's routine pass.
struct NextFrame : RoutineAwaitable {
    NextFrame() { wait.kind = RoutineWait::Kind::NextFrame; }
};
/// Resumes once this many seconds of scaled time have passed (never in the same pass).
struct WaitSeconds : RoutineAwaitable {
    explicit WaitSeconds(float seconds);
};
/// Resumes once this many seconds of unscaled time have passed.
struct WaitRealtime : RoutineAwaitable {
    explicit WaitRealtime(float seconds);
};
/// Resumes at the next fixed step.
struct WaitFixedStep : RoutineAwaitable {
    WaitFixedStep() { wait.kind = RoutineWait::Kind::FixedStep; }
};
/// Resumes after this frame's rendering.
struct WaitEndOfFrame : RoutineAwaitable {
    WaitEndOfFrame() { wait.kind = RoutineWait::Kind::EndOfFrame; }
};
/// Resumes in the first routine pass (from the next one on) in which the predicate holds.
struct WaitUntil : RoutineAwaitable {
    explicit WaitUntil(std::function<bool()> predicate);
};

/// Identifies a started routine for StopCoroutine; 0 names none.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    uint64_t id_ = 0;
};

class RoutineScheduler {
  public:
    ~RoutineScheduler();
    static RoutineScheduler& Current();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();
    /// Frees finished, stopped and orphaned routines.
    void Compact();
    /// Destroys every routine without resuming it.
    void Clear();
    size_t count() const { return entries_.size(); }

  private:
    friend struct RoutineAwaitable;
    friend struct Routine::promise_type::FinalAwaiter;
    friend struct Routine::promise_type;
    friend class Routine;
    struct Entry {
        uint64_t id = 0;
        Ref<Behaviour> owner;
        std::coroutine_handle<> top;
        std::coroutine_handle<> leaf;
        RoutineWait wait;
        uint64_t waitSerial = 0;
        long waitFrame = 0;
        bool finished = false;
        bool stopped = false;
    };
    void Resume(Entry& entry);
    template <class Ready>
    void ResumeWhere(Ready ready);
    bool OwnerGone(const Entry& entry) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t serial_ = 1;
    Entry* running_ = nullptr;
};

}  // namespace engine
