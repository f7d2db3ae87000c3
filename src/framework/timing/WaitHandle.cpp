/*
 * Queues calls with the frame in which they fall due, and runs them from the engine's update
 * phase. Both kinds of wait are kept in frames: seconds are turned into steps when the call is
 * queued, so a wait of 3 frames queued in frame 100 is due in frame 103.
 */
#include "framework/timing/WaitHandle.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace confetti {

WaitHandle::WaitHandle()
{
    Engine::Get().On(Phase::Updates).Add(this, &WaitHandle::Update);
}

WaitHandle& WaitHandle::Instance()
{
    return Engine::System<WaitHandle>();
}

void WaitHandle::StartAfterFrames(const Object* owner, int frames, std::function<void()> action)
{
    Instance().AllFrameWaits.push_back({owner, Time::Frame() + frames, std::move(action)});
}

void WaitHandle::StartAfterSeconds(const Object* owner, float seconds, std::function<void()> action)
{
    Instance().AllSecondsWaits.push_back({owner, Time::Frame() + Time::StepsIn(seconds), std::move(action)});
}

void WaitHandle::Update()
{
    RunDue(AllFrameWaits);
    RunDue(AllSecondsWaits);
}

void WaitHandle::RunDue(std::vector<DWaitData>& waits)
{
    // By index, because a call may queue more.
    for (std::size_t i = 0; i < waits.size();) {
        if (waits[i].dueFrame > Time::Frame()) {
            ++i;
            continue;
        }
        // Taken out of the list before it runs, since the action may queue another wait and so
        // move the list's storage. The index stays, as the next entry has slid into this place.
        const DWaitData due = std::move(waits[i]);
        waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(i));
        if (due.owner)
            due.finishHandle();
    }
}

}
