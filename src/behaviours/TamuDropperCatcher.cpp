/*
 * Keeps falling units on the edge of a polygon. A dropper asks where it would land, has itself put
 * on the catcher and then falls to that point. The link has two ends, the dropper's own catcher
 * and this unit's ContainedUnits, and the two methods that put on and take off change both
 * together. A dropper that wants to leave sends an event, which comes back here as a removal.
 */
#include "behaviours/TamuDropperCatcher.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "behaviours/TamuDropperDecorator.h"
#include "behaviours/TamuPlacerDecoratorBase.h"
#include "config/DataManager.h"
#include "interact/Geometry.h"
#include "interact/UnitDict.h"
#include "interact/views/AbsTamuView.h"

#include <algorithm>

namespace confetti {

TamuDropperCatcherBehaviourDecoratorBase::TamuDropperCatcherBehaviourDecoratorBase(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), DCatcherType(TypeOf<EDropperCatcherType>(BehaviourId)),
      DropperHolderArea(Need<PolygonCollider2D>(
          RowOrEmpty(DataManager::Instance().GetTamuDropperCatcherBehaviourItemByID(BehaviourId)).dropperHolderArea))
{
    // The catcher's index is compared first because the event reaches each catcher. A unit that is
    // not among the contents, or has no dropper, is ignored.
    Listen(EGameEvent::MOVE_DROPPER_FROM_DROPPERCATCHER, this, [this](TamuIndex leaving, TamuIndex catcher) {
        if (const ITamuUnit* unit = catcher == UnitIndex() ? ContainedUnits().Find(leaving) : nullptr)
            if (auto* dropper = unit->As<TamuDropperDecorator>())
                RemoveDropperFromCatcher(*dropper);
    });
}

Vec2 TamuDropperCatcherBehaviourDecoratorBase::GetTheLatestPointByDropper(Vec2 dropPosition) const
{
    const std::vector<Vec2> corners = DropperHolderArea->WorldPath(0);
    std::vector<Vec2> crossings;
    // The remainder closes the outline: with 4 corners, edge 3 runs from corner 3 back to corner
    // 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (const auto crossing = CrossPointAboveOrBelow(dropPosition, {corners[i], corners[(i + 1) % corners.size()]}))
            crossings.push_back(*crossing);
    // For a box from (0,0) to (10,4), a drop at (3,5) crosses at (3,0) and (3,4) and lands on
    // (3,4). One at (12,5) crosses nothing and gets the corner (10,4). The path needs at least one
    // corner, since min takes no empty range.
    return std::ranges::min(crossings.empty() ? corners : crossings, {},
                            [dropPosition](Vec2 point) { return glm::distance(point, dropPosition); });
}

void TamuDropperCatcherBehaviourDecoratorBase::SetDropperOnCatcher(TamuDropperDecorator& dropper)
{
    if (dropper.DropperCatcher() == this)
        return;
    if (dropper.DropperCatcher())
        dropper.DropperCatcher()->RemoveDropperFromCatcher(dropper);
    // A null holder also stops any motion, so a fall has to be started after this call.
    if (auto* placer = dropper.As<TamuPlacerDecoratorBase>())
        placer->SetHolder(nullptr);
    if (auto* dragger = dropper.As<TamuDraggerDecorator>())
        dragger->CutDrag();

    dropper.SetCatcher(this);
    dropper.TrsTamu()->SetParent(DropperHolderArea->GetNode());
    ContainedUnits().Add(dropper);
}

void TamuDropperCatcherBehaviourDecoratorBase::RemoveDropperFromCatcher(TamuDropperDecorator& dropper)
{
    // A late or repeated request must not undo a link to another catcher.
    if (dropper.DropperCatcher() != this)
        return;
    ContainedUnits().Remove(dropper.UnitIndex());
    dropper.SetCatcher(nullptr);
    dropper.ReturnToSceneRoot();
}

void TamuDropperCatcherBehaviourDecoratorBase::ReOrder(int baseOrder, bool ifSaveOrder)
{
    UnitView().DefaultReorder(baseOrder, ifSaveOrder, DropperHolderArea->GetNode(),
                              [this](int order) { return ContainedUnits().LayBackToFront(order); });
}

}
