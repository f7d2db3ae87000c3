/*
 * Places what dolls wear, hold or eat. A release first looks for a doll's body part under the unit
 * and asks by event that it be put there; only if that fails do the ordinary holders get their
 * turn. While held, the unit has its own scale and a routine keeps it upright. Another event lays
 * it on the floor at a doll's feet. Make-up and head-wear add their effects to these same steps.
 */
#include "behaviours/TamuPlacerRoleRelated.h"

#include "framework/GameConfig.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"
#include "interact/UnitMotion.h"
#include "interact/views/PlainViews.h"

namespace confetti {
namespace {

constexpr int MakeUpSound = 24004;

}

TamuPlacerRoleRelated::TamuPlacerRoleRelated(BehaviourArgs& args) : TamuPlacerDecoratorBase(args)
{
    OnOwn(EGameEvent::SET_UNIT_HANDHELD_STATE, &TamuPlacerRoleRelated::UpdateUnitHandheldStateHandle);
    OnOwn(EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT,
          &TamuPlacerRoleRelated::RoleRelatedItemDropBesidesFootHandle);
    // The flags are set before this body runs, and they are true where the table has 0. A unit
    // that cannot be held does not report its moves.
    if (ifHandheld)
        OnOwn(EGameEvent::DRAGGER_MOVING,
              [this] { Dispatch(EGameEvent::INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING, UnitIndex()); });
}

bool TamuPlacerRoleRelated::CheckInputCollider(const Hits& hits)
{
    return PutOnRoleCheck(hits) || TamuPlacerDecoratorBase::CheckInputCollider(hits);
}

void TamuPlacerRoleRelated::OnUnitDragEndHandle(const Ray& ray)
{
    // Read before the unit is placed, so that the event names the scene in which it was let go.
    AbsTamuScene* scene = UnitInScene();
    TamuPlacerDecoratorBase::OnUnitDragEndHandle(ray);
    // Arms that reached for it swing back.
    if (ifHandheld)
        Dispatch(EGameEvent::UPDATE_ROLE_MOVE_WITH_INERTIA_STATE, {scene, true});
}

/// Offers it to the oldest doll with a part under it that it may go on: the mouth before a hand, a hand before the
/// whole body.
bool TamuPlacerRoleRelated::PutOnRoleCheck(const Hits& hits)
{
    TamuHolderRoleNew* doll = nullptr;
    auto part = EBodyColliderType::Invalid;
    for (const RaycastHit2D& hit : hits) {
        TamuHolderRoleNew* role = TamuHolderRoleNew::WithBodyPart(hit.collider);
        if (!role || !GoesOn(role->Body(), hit.collider))
            continue;
        const EBodyColliderType hitPart = role->Body().PartOf(hit.collider);
        // The pair compares the doll's index first and the part second: a hand of doll 3 wins over
        // the mouth of doll 7, and the part decides only within one doll. The order of the hits
        // does not matter.
        if (!doll || std::pair(role->UnitIndex(), hitPart) < std::pair(doll->UnitIndex(), part)) {
            doll = role;
            part = hitPart;
        }
    }
    // Only the chosen doll is tested. If it is not upright no other doll is tried, and the holders
    // come next.
    if (!doll || !doll->IsUpright())
        return false;
    Dispatch(EGameEvent::SET_PLACER_ON_ROLE, {doll->UnitIndex(), UnitIndex(), part, true});
    // The event returns no answer, so the outcome is read from the state its listeners left. Food
    // may be in the course of being eaten without the doll being its holder.
    return PlacerHolder() == doll || doll->IsEating(UnitIndex());
}

bool TamuPlacerRoleRelated::GoesOn(const IRoleBody& body, const Collider2D* collider) const
{
    // Each part has its own condition, so something that can only be held is refused on the body,
    // and clothes are refused on a hand.
    switch (body.PartOf(collider)) {
    case EBodyColliderType::Mouse:
        return ifEatable && body.IsHoveringOnMouth(collider);
    case EBodyColliderType::LeftHand:
    case EBodyColliderType::RightHand:
        return ifHandheld;
    default:
        return GoesOnWholeBody();
    }
}

void TamuPlacerRoleRelated::UpdateUnitHandheldStateHandle(bool held)
{
    // Worked out from the default scale and not the present one, so being told twice does not
    // scale it twice.
    Motion().SetScale(DefaultScale() * (held ? GameConfig::UNIT_HANHELD_SCALE_RATIO : 1));
    HandStateCoroutine.Stop();
    if (held)
        HandStateCoroutine = Run(StayUpright());
}

Routine TamuPlacerRoleRelated::StayUpright()
{
    // Runs until the handle is stopped, and turns the unit back each frame, whatever the arm does
    // to its angles.
    for (;;) {
        TrsTamu()->SetAngles(Vec3(0));
        co_await NextFrame();
    }
}

void TamuPlacerRoleRelated::RoleRelatedItemDropBesidesFootHandle(TamuHolderDecorator* doll, TamuHolderDecorator* floor,
                                                                 int floorHoldType, Vec3)
{
    // An item at (5,9) and a doll whose feet are at height 2 make the floor look for a place at
    // (5,2).
    const Vec2 landing = floor->GetDropPoint({TrsTamu()->Position().x, doll->TrsDropRoot()->Position().y});
    // Treated as a pick-up, so that the unit leaves its present holder or catcher first.
    Dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
    floor->SetPlacerOnHolder({}, *this, floorHoldType);
    // Falls only if the floor took it, and only afterwards, since a change of holder stops motion.
    if (PlacerHolder() == floor)
        Motion().Fall(landing);
    floor->UnitInScene()->ReorderAll(*floor);
}

void TamuPlacerRoleMakeUp::UpdateUnitHandheldStateHandle(bool held)
{
    TamuPlacerRoleRelated::UpdateUnitHandheldStateHandle(held);
    if (held && PlacerHolder()) {
        PlayClothesEffAtPos(PlacerHolder()->TrsSortRoot()->Position());
        PlaySound(MakeUpSound);
    }
}

TamuPlacerRoleRelatedHeadwear::TamuPlacerRoleRelatedHeadwear(BehaviourArgs& args) : TamuPlacerRoleRelated(args)
{
    // Each piece of head-wear hears this for all of them, so it has to look for its own index.
    Listen(EGameEvent::ROLE_PUTON_HEADWEAR, this, [this](TamuIndex, TamuIndex headwear) {
        if (headwear == UnitIndex())
            ShowBack(true);
    });
    Listen(EGameEvent::ROLE_TAKEOFF_HEADWEAR, this, [this](TamuIndex, TamuIndex headwear) {
        if (headwear == UnitIndex())
            ShowBack(false);
    });
}

void TamuPlacerRoleRelatedHeadwear::ShowBack(bool worn)
{
    // With any other kind of view there is no back half, and nothing happens.
    if (auto* view = dynamic_cast<TamuHeadwearForeBackView*>(&UnitView()))
        view->ShowBack(worn);
}

void TamuPlacerRoleRelatedHeadwear::OnStartMoveDraggerHandle()
{
    TamuPlacerRoleRelated::OnStartMoveDraggerHandle();
    ShowBack(false);
}

}
