/*
 * Runs coroutines across frames. StartRoutine wraps a routine in a task, lists it with the
 * Scheduler and runs it to its first pause. A pause notes in the task which coroutine to resume,
 * from which frame and in which phase, and the Scheduler resumes the tasks that are due. An
 * awaited routine shares its caller's task and returns control to the caller when it ends.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace confetti {

/// A started routine with all those that it is waiting on.
struct RoutineTask {
    RoutineTask(const Object* owner, Routine routine) : owner(owner), body(std::move(routine)), innermost(body.handle)
    {
        body.handle.promise().task = this;
    }

    // The owner reads as null once it has expired or been cleared by a stop, so either one ends
    // the routine.
    bool IsRunning() const { return owner && !body.handle.done(); }

    Ref<const Object> owner;
    Routine body;
    // Must be declared after body, because it is initialized from the handle that body has taken
    // over.
    std::coroutine_handle<> innermost;
    int wakeFrame = 0;
    bool atEndOfFrame = false;
};

namespace {

class Scheduler : public Object {
public:
    Scheduler()
    {
        Engine& engine = Engine::Get();
        engine.On(Phase::Routines).Add(this, [this] { Resume(false); });
        engine.On(Phase::EndOfFrame).Add(this, [this] { Resume(true); });
        engine.On(Phase::Cleanup).Add(this, &Scheduler::Sweep);
    }

    /// Frames are destroyed only here, where none of them can be executing.
    void Sweep()
    {
        const auto ended = std::stable_partition(tasks.begin(), tasks.end(), std::mem_fn(&RoutineTask::IsRunning));
        // Ended tasks leave the list before they are freed, since destroying a frame runs the
        // destructors of its locals, and those may start or stop routines.
        const decltype(tasks) doomed(std::make_move_iterator(ended), std::make_move_iterator(tasks.end()));
        tasks.erase(ended, tasks.end());
    }

    std::vector<std::shared_ptr<RoutineTask>> tasks;

private:
    void Resume(bool atEndOfFrame)
    {
        const int frame = Time::Frame();
        // The count is fixed beforehand, so routines started during this pass, which have already
        // run to their first pause, are left for a later one. The task reference survives growth
        // of the list because tasks live on the heap.
        for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
            RoutineTask& task = *tasks[i];
            if (task.atEndOfFrame == atEndOfFrame && task.wakeFrame <= frame && task.IsRunning())
                task.innermost.resume();
        }
    }
};

Routine CallAfter(float seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle ended) const noexcept
{
    return ended.promise().caller;
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const
{
    // Sharing the task lets a pause deep inside park the whole chain. Returning the handle starts
    // the inner routine at once.
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
}

void RoutinePause::await_suspend(Routine::Handle waiting) const
{
    RoutineTask& task = *waiting.promise().task;
    task.innermost = waiting;
    // In frame 10, Frames(1) gives 11, while EndOfFrame adds 0 and so wakes in frame 10's later
    // phase.
    task.wakeFrame = Time::Frame() + steps;
    task.atEndOfFrame = endOfFrame;
}

RoutinePause NextFrame()
{
    return Frames(1);
}

RoutinePause Frames(int count)
{
    // A count of 0 or less becomes 1, so the wake frame is always a later one; Seconds depends on
    // this for very short times.
    return {std::max(count, 1), false};
}

RoutinePause Seconds(float seconds)
{
    return Frames(Time::StepsIn(seconds));
}

RoutinePause EndOfFrame()
{
    return {0, true};
}

Routine Until(std::function<bool()> done)
{
    while (!done())
        co_await NextFrame();
}

bool RoutineHandle::IsRunning() const
{
    const auto running = task.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop()
{
    if (const auto running = task.lock())
        running->owner = nullptr;
}

RoutineHandle StartRoutine(const Object* owner, Routine routine)
{
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    if (!task->IsRunning())
        return {};
    // The task is listed before its first run so that StopRoutinesOf, called from the body, finds
    // it. The local pointer keeps it alive even if the body empties the list.
    Engine::System<Scheduler>().tasks.push_back(task);
    task->innermost.resume();
    return RoutineHandle(task);
}

RoutineHandle After(const Object* owner, float seconds, std::function<void()> action)
{
    return StartRoutine(owner, CallAfter(seconds, std::move(action)));
}

void StopRoutinesOf(const Object* owner)
{
    for (const auto& task : Engine::System<Scheduler>().tasks)
        if (task->owner.Get() == owner)
            task->owner = nullptr;
}

void StopAllRoutines()
{
    // The list is emptied before the tasks are freed, so destructors that reach the Scheduler see
    // no half-destroyed entries.
    if (auto* scheduler = Engine::Find<Scheduler>())
        std::exchange(scheduler->tasks, {}).clear();
}

}
