/*
 * Carries dolls within a scene and into the HUD's strip, and lets a drag take what a doll wears or
 * holds. Once a grab is allowed, PossessionUnder decides whether HandDragTo passes the finger on
 * to a belonging or the doll itself is dragged. Mannequins and hat stands override that choice. A
 * drop in the strip and a return by event both go through LeaveScene before the doll is handed
 * over.
 */
#include "behaviours/RoleDraggers.h"

#include "engine/render/Camera.h"
#include "framework/GameConfig.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"
#include "interact/ISceneHud.h"
#include "interact/TamuRolesManager.h"
#include "services/AnalyticsModule.h"

namespace confetti {
namespace {

/// The HUD, if its strip would take a doll now.
ISceneHud* OpenStrip()
{
    ISceneHud* hud = Interact().Hud();
    return hud && hud->CanTakeRole() ? hud : nullptr;
}

/// The first of them that is among the touch's hits.
ITamuUnit* FirstHit(const TamuGesture& gesture, std::initializer_list<ITamuUnit*> candidates)
{
    // The order of the hits counts, not that of the candidates: if the touch met a held item
    // before the hat, the item is returned although the hat is listed first.
    for (const HitPair& hit : gesture.RaycastRes)
        for (ITamuUnit* candidate : candidates)
            if (candidate && candidate->UnitIndex() == hit.key)
                return candidate;
    return nullptr;
}

}

TamuDraggerRole::TamuDraggerRole(BehaviourArgs& args) : TamuDraggerDecorator(args)
{
    OnOwnTouch(&TamuDraggerRole::OnTouchStartHandle);
    OnOwn(EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL, &TamuDraggerRole::BackToRolePanelHandle);
}

TamuHolderRoleNew& TamuDraggerRole::RoleHolder() const
{
    return *Ref(As<TamuHolderRoleNew>());
}

bool TamuDraggerRole::IsGrip(const Collider2D* collider) const
{
    return Owns(collider) && RoleHolder().Body().PartOf(collider) != EBodyColliderType::Invalid;
}

int TamuDraggerRole::DragOrderMargin() const
{
    return GameConfig::TAMU_ROLE_UI_BASE_ORDER;
}

void TamuDraggerRole::OnTouchStartHandle(const TamuGesture& gesture)
{
    // Counts touches, whether or not a drag follows.
    if (gesture.Holds(DragCollider))
        AnalyticsModule::RoleClickTimes(RoleHolder().TamuRoleCfg.id);
}

void TamuDraggerRole::OnBeginDragUnit(TamuGesture& gesture)
{
    if (!CanBeGrabbedBy(gesture))
        return;
    if (const ITamuUnit* possession = PossessionUnder(gesture))
        HandDragTo(*possession, gesture);
    else
        OnBeginDragDefault(gesture);
}

ITamuUnit* TamuDraggerRole::PossessionUnder(const TamuGesture& gesture) const
{
    const TamuHolderRoleNew& doll = RoleHolder();
    // A lying doll keeps its belongings: null here makes the drag move the doll itself.
    return doll.IsLying() ? nullptr : FirstHit(gesture, {doll.Headwear, doll.LefthandItem, doll.RighthandItem});
}

void TamuDraggerRole::OnDragStarted()
{
    // OnBeginDragDefault has just put the doll on the scene layer. This lifts it to the UI layer
    // while the strip could take it, and OnDragStopped brings it back.
    if (OpenStrip())
        UnitView().ShowOnUILayer();
    Dispatch(EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE, {UnitIndex(), true});
}

void TamuDraggerRole::OnDragStopped()
{
    UnitView().ShowOnSceneLayer();
}

void TamuDraggerRole::OnEndDragUnit(TamuGesture& gesture)
{
    if (!IsDraggedBy(gesture))
        return;
    ISceneHud* strip = OpenStrip();
    // The doll's sort root is tested, not the finger. With no open strip, or a point outside its
    // zone, this is empty and the drag ends as an ordinary drop.
    const auto place =
        strip ? strip->PointInDropZone(Interact().TamuCam().WorldToScreen(TrsSortRoot()->Position())) : std::nullopt;
    if (!place)
        return OnDragEndDefault();
    LeaveScene();
    strip->AddRoleAtPos(Outermost(), *place);
}

void TamuDraggerRole::BackToRolePanelHandle()
{
    LeaveScene();
    // With no HUD there is no strip to keep the doll, so it goes to the pool.
    if (ISceneHud* hud = Interact().Hud())
        hud->AddRoleAtPosImmediately(Outermost(), Vec3(0));
    else
        TamuRolesManager::Instance().RelesaeRoleToPool(*this);
}

void TamuDraggerRole::LeaveScene()
{
    AbsTamuScene::RemoveRoleFromScene(*this);
    LoadUnitBaseData();
    UnitView().ShowOnUILayer();
    // A holder without a doll's body skips this. Otherwise the inertia that a drag start asks for
    // is switched off here.
    if (RoleBody* body = RoleHolder().DollBody()) {
        body->PlayIdleAnim(RoleBody::Endless);
        body->ifOpenInertia = false;
    }
}

void TamuDraggerFakeRole::OnBeginDragUnit(TamuGesture& gesture)
{
    // Has no fallback to OnBeginDragDefault, so a drag that finds no piece moves nothing.
    if (const ITamuUnit* piece = CanBeGrabbedBy(gesture) ? PossessionUnder(gesture) : nullptr)
        HandDragTo(*piece, gesture);
}

ITamuUnit* TamuDraggerFakeRole::PossessionUnder(const TamuGesture& gesture) const
{
    ITamuUnit* headwear = FirstHit(gesture, {RoleHolder().Headwear});
    // The outfit needs no hit of its own, and is null on a bare mannequin.
    return headwear ? headwear : RoleHolder().Clothes.Get();
}

ITamuUnit* TamuDraggerNoBodyEmptyHeadFakeRole::PossessionUnder(const TamuGesture&) const
{
    return RoleHolder().Headwear;
}

bool TamuDraggerHeadwearNew::CanBeSelected(const HitPair&, const HitPairs&) const
{
    const ITamuUnit* carrier = Outermost().Carrier();
    const auto* wearer = carrier ? carrier->As<TamuHolderRoleNew>() : nullptr;
    // Head-wear with no carrier, or on a carrier that is no doll, can be selected.
    return !wearer || !wearer->IsLying();
}

}
