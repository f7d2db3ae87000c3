/*
 * Finds a home for a unit that was let go. The end of a drag becomes a ray, the ray a list of hits
 * sorted from front to back, and each hit's holder is offered the unit until one accepts. If none
 * does, an event hands the unit to its dropper. SetHolder is where the link to a holder changes,
 * and it also ends a link to a catcher or a finger, so that a unit is not kept by two at once.
 */
#include "behaviours/TamuPlacerDecoratorBase.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "behaviours/TamuDropperCatcher.h"
#include "behaviours/TamuDropperDecorator.h"
#include "config/DataManager.h"
#include "holders/TamuHolderDecorator.h"
#include "interact/AbsTamuScene.h"
#include "interact/UnitMotion.h"

#include <algorithm>

namespace confetti {

TamuPlacerDecoratorBase::TamuPlacerDecoratorBase(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), PlacerType(TypeOf<EPlacerType>(BehaviourId)),
      PlacerBehaviourCfg(RowOrEmpty(DataManager::Instance().GetTamuPlacerBehaviourItemByID(BehaviourId)))
{
    OnOwn(EGameEvent::START_MOVE_DRAGGER, &TamuPlacerDecoratorBase::OnStartMoveDraggerHandle);
    OnOwn(EGameEvent::DRAGGER_MOVE_END, &TamuPlacerDecoratorBase::OnUnitDragEndHandle);
    OnOwn(EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK, [this](const Hits& hits) {
        LoadUnitBaseData();
        PlacerOrDropCheck(hits);
    });
}

void TamuPlacerDecoratorBase::SetHolder(TamuHolderDecorator* newHolder, int newHoldType)
{
    Motion().Stop();
    // The field is emptied before the old holder is told, so a call back into SetHolder from there
    // finds nothing more to remove. With the same holder again, only the hold type changes.
    if (TamuHolderDecorator* old = std::exchange(holder, nullptr); old && old != newHolder)
        old->RemovePlacer(*this);
    if (newHolder) {
        if (auto* dropper = As<TamuDropperDecorator>(); dropper && dropper->DropperCatcher())
            dropper->DropperCatcher()->RemoveDropperFromCatcher(*dropper);
        if (auto* dragger = As<TamuDraggerDecorator>())
            dragger->CutDrag();
    }
    holder = newHolder;
    holdType = newHoldType;
}

ITamuUnit* TamuPlacerDecoratorBase::Carrier() const
{
    return holder ? holder.Get() : TamuBehaviourDecoratorBase::Carrier();
}

std::vector<Node*> TamuPlacerDecoratorBase::TriggerPoints(int forHoldType) const
{
    // Type 0 looks below "placeRoot/point" and type 2 below "placeRoot/polygon". Without such a
    // node the list is empty.
    const Node* points = TrsTamu()->Find(std::string("placeRoot/") + HoldType::NodeName(forHoldType));
    return points ? points->Children() : std::vector<Node*>();
}

void TamuPlacerDecoratorBase::OnStartMoveDraggerHandle()
{
    if (!holder)
        return;
    // Sent while the holder is still set, because the message carries its index.
    Dispatch(EGameEvent::START_MOVE_PLACER_FROM_HOLDER, {UnitIndex(), holder->UnitIndex()});
    SetHolder(nullptr);
    ReturnToSceneRoot();
    LoadUnitBaseData();
}

void TamuPlacerDecoratorBase::OnUnitDragEndHandle(const Ray& ray)
{
    PlacerOrDropCheck(TamuInteractManager::Raycast(ray));
}

void TamuPlacerDecoratorBase::PlacerOrDropCheck(Hits hits)
{
    std::erase_if(hits, [this](const RaycastHit2D& hit) { return !hit.collider || Carries(hit.collider->GetNode()); });
    // Orders of 40, none and 90 come out as 90, 40, none: a collider without an owner gets the
    // lowest number and goes last. Hits of equal order stay as the ray gave them.
    std::ranges::stable_sort(hits, std::greater(), [](const RaycastHit2D& hit) {
        const ITamuUnit* owner = Interact().OwnerOf(hit.collider);
        return owner ? owner->RenderOrder().OrderMin : std::numeric_limits<int>::min();
    });
    if (CheckInputCollider(hits))
        return;
    SetHolder(nullptr);
    Dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, UnitIndex());
}

bool TamuPlacerDecoratorBase::CheckInputCollider(const Hits& hits)
{
    // The search ends at the first holder that takes the unit, so those behind it are not asked.
    return std::ranges::any_of(hits, [this](const RaycastHit2D& hit) {
        TamuHolderDecorator* candidate = GetHolderFilterCondition(hit);
        return candidate && OfferTo(*candidate, hit);
    });
}

TamuHolderDecorator* TamuPlacerDecoratorBase::GetHolderFilterCondition(const RaycastHit2D& hit) const
{
    const ITamuUnit* owner = IsAfloat() ? nullptr : Interact().OwnerOf(hit.collider);
    auto* candidate = owner ? owner->As<TamuHolderDecorator>() : nullptr;
    return candidate && candidate->GetHolderFilterCondition(hit) ? candidate : nullptr;
}

bool TamuPlacerDecoratorBase::OfferTo(TamuHolderDecorator& candidate, const RaycastHit2D& hit)
{
    // The answer is a hold type, and Point is 0, so the test is for a missing value and not for
    // zero.
    const std::optional<int> accepted = candidate.CanPlacerPutOnThisHolder(*this);
    if (!accepted || !candidate.SetPlacerOnHolder(hit, *this, *accepted))
        return false;
    if (candidate.UnitInScene())
        candidate.UnitInScene()->ReorderAll(candidate);
    return true;
}

}
