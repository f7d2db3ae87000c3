/*
 * Puts units on seats, beds and numbered places, and undoes that when they leave. The base class
 * attaches the unit, and the classes here then send the sitting or standing events or move the
 * unit to a place of its own. Those places come from Slots, which remembers by unit index who has
 * which node. What SetPlacerOnHolder takes there RemovePlacer must free, or the place stays
 * occupied after the unit has gone.
 */
#include "holders/SeatHolders.h"

#include "engine/core/Log.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/UnitMotion.h"

#include <algorithm>

namespace confetti {
namespace {

// Null for a unit without the doll's holder layer, so callers must test the result before they use
// it.
RoleBody* DollBodyOf(const ITamuUnit& unit)
{
    const auto* role = unit.As<TamuHolderRoleNew>();
    return role ? role->DollBody() : nullptr;
}

}

Node* TamuHolderNormal::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderUntouchable::SetPlacerOnHolder(hit, placer, holdType);
    // Only a point hold seats a doll; one held in any other way keeps its pose.
    if (node && holdType == HoldType::Point)
        Dispatch(EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE, placer.UnitIndex());
    return node;
}

void TamuHolderNormal::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderUntouchable::RemovePlacer(placer);
    Dispatch(EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE, placer.UnitIndex());
}

std::optional<int> TamuHolderReplacedOnce::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    // Neither fullness nor size is asked about, because a taken seat must still accept the
    // newcomer that will push the sitter off.
    return Admits(placer) ? std::optional(HoldType::Point) : std::nullopt;
}

Node* TamuHolderReplacedOnce::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    // Tested before anyone is pushed off, so that a hold type this seat lacks does not cost the
    // sitter its place.
    if (!HoldNode(holdType))
        return nullptr;
    for (const TamuPlacerDecoratorBase* sitter : ContainedUnits().All<TamuPlacerDecoratorBase>()) {
        // The newcomer may already be listed here, and must not evict itself. A unit that now
        // names another holder is left alone too.
        if (sitter == &placer || sitter->PlacerHolder() != this)
            continue;
        Dispatch(EGameEvent::START_MOVE_DRAGGER, sitter->UnitIndex());
        Dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, sitter->UnitIndex());
        // No finger will let go of it, which is what ends a carried doll's laughter.
        if (RoleBody* body = DollBodyOf(*sitter))
            body->PlayHappyAnim(1);
    }
    Node* node = TamuHolderUntouchable::SetPlacerOnHolder(hit, placer, holdType);
    SetRoleAsSitPos(placer.UnitIndex());
    return node;
}

void TamuHolderReplacedOnce::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderUntouchable::RemovePlacer(placer);
    Log::Debug("人物设置为站立状态");
    SetRoleAsStandupPos(placer.UnitIndex());
}

void TamuHolderReplacedOnce::SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node)
{
    // It is measured at the size at which it will sit.
    placer.Motion().Finish();
    Node* root = placer.TrsTamu();
    // Moves the root by the gap between the seat and the unit's own replace node, so that this
    // node, not the root, meets the seat. With the root at x 5, its node at 5.5 and the seat at 8,
    // the root goes to 7.5.
    root->SetXY(root->Position() + node->Position() - placer.GetReplaceHolderPlacerNode()->Position());
}

Slots::Slots(const Node* parent) : nodes(parent->Children().begin(), parent->Children().end()) {}

Node* Slots::Take(TamuIndex unit, Vec2 near)
{
    // The unit's former slot is given up first, so it counts as free and can be chosen again.
    Free(unit);
    if (nodes.empty())
        return nullptr;
    // An occupied slot counts as infinitely far. For slots at x 0, 2 and 5 with the middle one
    // taken, a unit at 1.8 gets the first, at 1.8 against 3.2. When all are taken they tie, and
    // the first of equals wins.
    Node* slot = std::ranges::min(nodes, {}, [this, near](const Node* node) {
        const bool occupied = std::ranges::any_of(taken, [node](const auto& entry) { return entry.second == node; });
        return occupied ? std::numeric_limits<float>::max() : glm::distance(near, Vec2(node->Position()));
    });
    taken[unit] = slot;
    return slot;
}

Node* TamuHolderMultiPoint::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderUntouchable::SetPlacerOnHolder(hit, placer, holdType);
    // The position is read after the base class has placed the unit, so "nearest" is measured from
    // there. A holder without points leaves the unit where it is.
    if (const Node* slot = node ? slots.Take(placer.UnitIndex(), placer.TrsTamu()->Position()) : nullptr)
        RedirectPlacerPos(placer, *slot);
    return node;
}

void TamuHolderMultiPoint::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderUntouchable::RemovePlacer(placer);
    slots.Free(placer.UnitIndex());
}

void TamuHolderMultiPoint::RedirectPlacerPos(TamuPlacerDecoratorBase& placer, const Node& slot)
{
    placer.TrsTamu()->SetXY(slot.Position());
}

std::optional<int> TamuHolderMacaroon::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    // Without this test a unit too many would share the first point with another.
    return slots.IsFull() ? std::nullopt : TamuHolderMultiPoint::CanPlacerPutOnThisHolder(placer);
}

void TamuHolderMacaroon::RedirectPlacerPos(TamuPlacerDecoratorBase& placer, const Node& slot)
{
    TamuHolderMultiPoint::RedirectPlacerPos(placer, slot);
    placer.TrsTamu()->SetLocalAngles(slot.LocalAngles());
}

std::optional<int> TamuHolderHotelBed::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    return slots.IsFull() ? std::nullopt : TamuHolderNormal::CanPlacerPutOnThisHolder(placer);
}

Node* TamuHolderHotelBed::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderNormal::SetPlacerOnHolder(hit, placer, holdType);
    RoleBody* body = node ? DollBodyOf(placer) : nullptr;
    // Something other than a doll is held by the bed as by a plain holder, and uses up no slot.
    if (!body)
        return node;
    body->ifOpenInertia = false;
    body->SetAsLyingState();
    // The slot is chosen by the sort root, and the root is then set back from it by the sort
    // node's offset: a slot at y 3 and an offset of 1 put the root at y 2.
    if (const Node* slot = slots.Take(placer.UnitIndex(), placer.TrsSortRoot()->Position()))
        placer.TrsTamu()->SetXY(Vec2(slot->Position()) - placer.SortNodeOffset());
    return node;
}

void TamuHolderHotelBed::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderNormal::RemovePlacer(placer);
    // Freed for every unit, doll or not; for one that has no slot this does nothing.
    slots.Free(placer.UnitIndex());
    if (RoleBody* body = DollBodyOf(placer)) {
        body->ifOpenInertia = true;
        body->SetAsIdleState();
    }
}

}
