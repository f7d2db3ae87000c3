#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace confetti {

struct RoutineTask;

/// A timed sequence, written as a coroutine. It does nothing until it is given to StartRoutine or awaited by another
/// routine; awaiting one costs no step of its own.
///
/// Take parameters by value. Do not write one as a lambda with captures, which are gone after the first wait. In a
/// lambda inside a co_await expression capture only `this`, references and plain values: GCC 12 destroys others twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const {}

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What NextFrame, Frames, Seconds and EndOfFrame give to co_await.
struct RoutinePause {
    int steps;
    bool endOfFrame;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

RoutinePause NextFrame();
RoutinePause Frames(int count);
/// At least one step.
RoutinePause Seconds(float seconds);
/// After this step's drawing.
RoutinePause EndOfFrame();
/// Asks at once, and then in every step.
Routine Until(std::function<bool()> done);

/// Stops a started routine, or tells whether it still runs. An empty or stale one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

/// Runs the routine up to its first wait, and from then on until it ends, is stopped or its owner is gone. Whether
/// any node is active makes no difference.
RoutineHandle StartRoutine(const Object* owner, Routine routine);

/// Calls the action once, after that time, unless its owner is gone by then.
RoutineHandle After(const Object* owner, float seconds, std::function<void()> action);

void StopRoutinesOf(const Object* owner);
void StopAllRoutines();

}
