#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace confetti {

/// The shared host. It gives objects that are not components a call in every step, and owns the routines and delayed
/// calls that must outlive whoever started them. All others belong to their own object: StartRoutine(this, ...).
class KelvoHelper final : public Object {
public:
    KelvoHelper();
    static KelvoHelper& Instance();

    static RoutineHandle StartCoroutine(Routine routine);
    static void StopAllCoroutines();
    /// Calls the action once, after that time.
    static RoutineHandle Invoke(std::function<void()> action, float seconds);

    /// Raised in every step, also for listeners whose scene is parked.
    Signal<> OnUpdate;
};

/// Calls the handler, a callable or a member function of the owner, in every step for as long as the owner lives.
template <class Owner, class Handler>
void EveryFrame(Owner* owner, Handler handler)
{
    KelvoHelper::Instance().OnUpdate.Add(owner, std::move(handler));
}

}
