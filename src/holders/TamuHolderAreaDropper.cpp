/*
 * Makes units fall onto a line instead of jumping to a node. A hit on the drop area attaches the
 * unit where it was let go and starts its fall to GetDropPoint, and DropOverHandle follows at the
 * end. Any other hit, including the empty one used for default contents, goes to the base class
 * and causes no fall.
 */
#include "holders/TamuHolderAreaDropper.h"

#include "interact/Geometry.h"
#include "interact/UnitMotion.h"

namespace confetti {

void TamuHolderAreaDropper::InitHoldNodes()
{
    // Has to come first, as it finds the hold root from which the other nodes are reached.
    TamuHolderUntouchable::InitHoldNodes();
    Node* top = HoldRoot()->Parent();
    trsMin = top->Need("min");
    trsMax = top->Need("max");
    dropAreaCollider = top->Need<Collider2D>("droparea");
}

bool TamuHolderAreaDropper::GetHolderFilterCondition(const RaycastHit2D& hit) const
{
    return IsDropArea(hit.collider) || IsTrigger(hit.collider);
}

std::optional<int> TamuHolderAreaDropper::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    if (IsFull() || !Admits(placer) || !CanPlacerSizeAdaptHolderSize(placer))
        return std::nullopt;
    return HoldType::Polygon;
}

Node* TamuHolderAreaDropper::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = HoldNode(holdType);
    if (!node || !IsDropArea(hit.collider))
        return TamuHolderUntouchable::SetPlacerOnHolder(hit, placer, holdType);

    Take(placer, node, holdType);
    // The fall stops if the unit leaves this holder, or if either of them is disposed.
    placer.Motion().Fall(GetDropPoint(placer.TrsTamu()->Position()), [this, &placer] { DropOverHandle(placer); });
    return node;
}

Vec2 TamuHolderAreaDropper::GetDropPoint(Vec2 origin) const
{
    const Segment line{trsMin->Position(), trsMax->Position()};
    // Used when the line does not pass above or below the origin. For a line from x 0 to 4 and an
    // origin at 6, the distances are 6 and 2, so the unit lands on the end at 4.
    const Vec2 nearerEnd = std::abs(origin.x - line.start.x) < std::abs(origin.x - line.end.x) ? line.start : line.end;
    return CrossPointAboveOrBelow(origin, line).value_or(nearerEnd);
}

}
