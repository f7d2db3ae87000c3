/*
 * Turns a drag that starts on a prop into a drag of a newly spawned unit, and remembers the finger
 * so that no other is served until that one lets go.
 */
#include "props/common/DragOutSpawner.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace confetti {

void DragOutSpawner::AddEvent()
{
    OnOwnDragStart(&DragOutSpawner::OnBeginDragHandle);
    OnOwnDragEnd([this](const TamuGesture& gesture) {
        // The end of another finger's drag must not free the prop.
        if (servedFinger == gesture.FingerIndex)
            servedFinger.reset();
    });
}

void DragOutSpawner::OnBeginDragHandle(const TamuGesture& gesture)
{
    if (servedFinger || !Owns(gesture.FirstCollider) || !IsInShownScene())
        return;
    Node& grip = *gesture.FirstCollider->GetNode();
    const int unitId = UnitIdAt(grip);
    ITamuUnit* unit = unitId == Nothing ? nullptr : SpawnUnit(unitId, gesture.WorldPos);
    if (!unit)
        return;
    // The unit already exists here, so one that cannot be dragged is disposed of again, and no
    // finger is marked as served.
    if (!unit->As<TamuDraggerDecorator>()) {
        Log::Error("{} hands out {}, which cannot be dragged", TamuUnitCfg().unitName, unit->TamuUnitCfg().unitName);
        Interact().DisposeUnit(unit->UnitIndex());
        return;
    }
    servedFinger = gesture.FingerIndex;
    HandDragTo(*unit, gesture);
    OnHandedOut(grip, *unit);
}

void DragOutSpawner::OnHandedOut(Node&, ITamuUnit& unit)
{
    PlayStarEffAtPos(unit.TrsTamu()->Position());
}

}
