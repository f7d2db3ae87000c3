/*
 * Works out whether a component is running and calls OnEnable or OnDisable only when that changes.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace confetti {

void Component::SetEnabled(bool enable)
{
    enabled = enable;
    RefreshRunning();
}

void Component::Wake()
{
    if (!IsAlive() || std::exchange(awake, true))
        return;
    Engine::System<World>().Enrol(*this);
    Awake();
    RefreshRunning();
}

void Component::RefreshRunning()
{
    const bool now = awake && enabled && IsAlive() && node->ActiveInHierarchy();
    // The new value is stored before a hook runs, so a hook that calls SetEnabled is compared with
    // it.
    if (std::exchange(running, now) == now)
        return;
    if (now)
        OnEnable();
    else
        OnDisable();
}

}
