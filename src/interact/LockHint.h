#pragma once

#include "engine/core/Routine.h"

namespace confetti {

class Animator;

/// The bubble over a lock that shows, every few seconds, which piece it wants. Its animator has "show" and "hide".
class LockHint {
public:
    /// The bubble stays hidden until Start.
    LockHint(const Object* owner, Animator* bubble);

    void Start();
    /// If it is up, it stays up as if it had only just come.
    void Prolong() { stepsShown = 0; }
    /// Hides it at once, and for good.
    void End();

private:
    Routine ComeAndGo();

    const Object* owner;
    Ref<Animator> amtTips;
    RoutineHandle loop;
    int stepsShown = 0;
};

}
