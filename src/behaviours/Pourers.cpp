/*
 * While a pourer is dragged, it probes where its stream lands and dispatches an event for each
 * collider there; TriggerGameEvent decides which event.
 */
#include "behaviours/Pourers.h"

#include "engine/core/Node.h"

namespace confetti {

void TamuDraggerGardenSeedBag::OnDragMoved(const TamuGesture&)
{
    // Probe casts on one frame in ten, which spaces the events out.
    for (const RaycastHit2D& hit : Probe(Vec2(TrsTamu()->Position()) + ValidateOffset()))
        if (hit.collider)
            TriggerGameEvent(hit.collider);
}

void TamuDraggerGardenSeedBag::TriggerGameEvent(Collider2D* collider)
{
    Dispatch(ZQGameEvent::TRY_TO_WATERING_SOIL, collider);
}

void TamuDraggerTeapot::TriggerGameEvent(Collider2D* collider)
{
    Dispatch(ZQGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER, {DraggerBehaviourCfg.relatedIntVals, collider, ContentId()});
}

}
