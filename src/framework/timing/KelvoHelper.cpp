/*
 * Passes the engine's update phase on as OnUpdate, and starts routines and delayed calls with the
 * one shared instance as their owner.
 */
#include "framework/timing/KelvoHelper.h"

#include "engine/core/Engine.h"

namespace confetti {

KelvoHelper::KelvoHelper()
{
    Engine::Get().On(Phase::Updates).Add(this, [this] { OnUpdate(); });
}

KelvoHelper& KelvoHelper::Instance()
{
    return Engine::System<KelvoHelper>();
}

RoutineHandle KelvoHelper::StartCoroutine(Routine routine)
{
    return StartRoutine(&Instance(), std::move(routine));
}

void KelvoHelper::StopAllCoroutines()
{
    // This reaches the routines of every caller that used the shared host, not just those of the
    // current one.
    StopRoutinesOf(&Instance());
}

RoutineHandle KelvoHelper::Invoke(std::function<void()> action, float seconds)
{
    return After(&Instance(), seconds, std::move(action));
}

}
