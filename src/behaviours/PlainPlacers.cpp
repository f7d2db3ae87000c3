/*
 * Notes where a doll sat when its scene hides, and seats it again from such a record.
 * OnSceneHideHandle writes the record, and RestoreRole checks all that it needs before it changes
 * the doll or the scene. The other placers here alter how a target is picked, how a unit is
 * ordered, or what a pick-up hides.
 */
#include "behaviours/PlainPlacers.h"

#include "behaviours/TamuDropperCatcher.h"
#include "behaviours/TamuDropperDecorator.h"
#include "framework/Extensions.h"
#include "holders/TamuHolderAreaDropper.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"

namespace confetti {

void TamuPlacerRole::AddEvent()
{
    Listen(EGameEvent::ON_SCENE_START_TO_HIDE, this, &TamuPlacerRole::OnSceneHideHandle);
}

void TamuPlacerRole::OnSceneHideHandle(int hiddenSceneId, int)
{
    if (!UnitInScene() || UnitInScene()->Id() != hiddenSceneId || !PlacerHolder() ||
        Contains(InvalidUnitIds, PlacerHolder()->UnitId()))
        return;
    // Recorded before the dispatch, because TamuDraggerRole answers that event by taking the doll
    // out of the scene.
    UnitInScene()->RecordRolePos(
        {UnitIndex(), PlacerHolder()->UnitIndex(), ERoleStoreType::Holder, TrsTamu()->Position(), CurHoldedId()});
    Dispatch(EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL, UnitIndex());
}

bool RestoreRole(ITamuUnit& role, AbsTamuScene& scene, const DSceneRolePos& place)
{
    const ITamuUnit* container = scene.SceneUnitDict.Find(place.ContainerIndex);
    if (!container)
        return false;
    const bool seated = place.StoreType == ERoleStoreType::Holder;
    auto* holder = container->As<TamuHolderDecorator>();
    auto* placer = role.As<TamuPlacerDecoratorBase>();
    auto* catcher = container->As<TamuDropperCatcherBehaviourDecoratorBase>();
    auto* dropper = role.As<TamuDropperDecorator>();
    // A seated doll needs a holder and its own placer, any other a catcher and its own dropper.
    // The test stands before the first change, so a refusal leaves nothing half done.
    if (seated ? !holder || !placer : !catcher || !dropper)
        return false;

    AbsTamuScene::AddRoleDataToTargetScene(role, scene);
    role.LoadUnitBaseData();
    role.TrsTamu()->SetXY(place.RoleWorldPos);
    // A holder that refuses the doll does not make the restore fail: the doll is in the scene by
    // now, so it is told to drop from the recorded position.
    if (!seated)
        catcher->SetDropperOnCatcher(*dropper);
    else if (!holder->SetPlacerOnHolder({}, *placer, place.holdTypeId))
        Dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, role.UnitIndex());
    else if (const auto* surface = dynamic_cast<const TamuHolderAreaDropper*>(holder);
             surface && place.holdTypeId == HoldType::Polygon) {
        // The top may have moved since, as the altar rises and sinks; the doll stands on it as it is now.
        const Vec2 foot = Vec2(place.RoleWorldPos) + role.DropNodeOffset();
        // The offset leads from the root to the foot, so it is added to find the foot and taken
        // off to place the root. With a root at y 2 and an offset of -1, the foot is at 1; if the
        // surface is now at 1.5, the root goes to 2.5.
        role.TrsTamu()->SetXY(surface->GetDropPoint(foot) - role.DropNodeOffset());
    }
    scene.ReorderAll(role);
    return true;
}

bool TamuPlacerRoleHandheld::CheckInputCollider(const Hits& hits)
{
    for (const RaycastHit2D& hit : hits) {
        TamuHolderDecorator* target = TamuHolderRoleNew::WithBodyPart(hit.collider);
        // A doll's body part goes before the ordinary filter. The first target found settles it,
        // even if OfferTo turns it down.
        if (target || (target = GetHolderFilterCondition(hit)))
            return OfferTo(*target, hit);
    }
    return false;
}

void TamuPlacerClothesNew::ReOrder(int baseOrder, bool ifSaveOrder)
{
    UnitView().ReOrder(baseOrder, ifSaveOrder);
}

void TamuPlacerRemoveMask::OnStartMoveDraggerHandle()
{
    TamuPlacerDecoratorBase::OnStartMoveDraggerHandle();
    goMask->SetActive(false);
}

}
