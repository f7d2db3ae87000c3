#include "screens/hud/TamuRoleItem.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"
#include "interact/PlayCamera.h"
#include "interact/TamuInteractManager.h"
#include "interact/views/TamuRoleView.h"
#include "screens/hud/RoleStrip.h"

namespace confetti {
namespace {

/// A drag hauls the doll out when it starts more than this many times as much upwards as sideways.
constexpr float HAUL_OUT_THRESHOLD = 2;
/// Where a hauled doll is, from the finger.
constexpr Vec3 RoleOffset{0.36f, 120, 0};
/// Canvas units for each world unit of a doll that waits in the strip: small, so that it hides little of the scene.
constexpr float RestingScale = 56;
constexpr float ResizeDuration = 0.15f;

RoleBody& BodyOf(const ITamuUnit& doll)
{
    return *static_cast<TamuRoleView&>(doll.UnitView()).DollBody();
}

}

void TamuRoleItem::Init(RoleStrip& owner, ScrollRect& scrollView)
{
    strip = &owner;
    list = &scrollView;
    roleRoot = GetNode()->Need("roleRoot");
    roleRoot->SetLocalScale(Vec3(RestingScale));
    restingPlace = roleRoot->LocalPosition();
}

void TamuRoleItem::LoadData(ITamuUnit& role)
{
    doll = &role.Outermost();
    GetNode()->name = doll->TamuUnitCfg().unitName;
    doll->TrsTamu()->SetParent(roleRoot, false);
    doll->TrsTamu()->SetLocalPosition(Vec3(0));
    doll->LoadUnitBaseData();
    // Laying comes first: it gives a new doll's face the sorting group that takes the layer.
    doll->LayFrom(GameConfig::TAMU_ROLE_UI_BASE_ORDER);
    doll->UnitView().ShowOnUILayer();
    BodyOf(*doll).ifOpenInertia = false;
}

void TamuRoleItem::SettleBack()
{
    SetHauled(false);
    BodyOf(*doll).PlayIdleAnim(RoleBody::Endless);
    BodyOf(*doll).SetAsIdleState();
    doll->LayFrom(GameConfig::TAMU_ROLE_UI_BASE_ORDER);
}

void TamuRoleItem::SlideTo(Vec2 slot, float seconds)
{
    slide.Kill();
    slide = LocalMoveTo(this, GetNode(), {slot, 0}, seconds);
}

void TamuRoleItem::JumpTo(Vec2 slot)
{
    slide.Kill();
    GetNode()->SetLocalXY(slot);
}

void TamuRoleItem::OnPointerClick(const PointerEvent& event)
{
    if (!event.dragging)
        PlaySound(GameConfig::COMMON_UI_CLICK_AUDIO_ID);
}

void TamuRoleItem::OnTouch(Touch touch)
{
    if (touch == Touch::Down)
        strip->HoldWait(true);
    else if (touch == Touch::Up)
        strip->ResetWait();
    else if (touch == Touch::DragStart)
        strip->HoldWait(false);

    if (touch == Touch::DragStart || touch == Touch::DragEnd)
        Dispatch(EGameEvent::UPDATE_ROLEPANEL_SWITCHBTN_STATE, touch == Touch::DragEnd);
}

bool TamuRoleItem::TryPullOut(Vec2 movement)
{
    if (movement.y <= HAUL_OUT_THRESHOLD * std::abs(movement.x) || !strip->HaulOut(*this))
        return false;
    SetHauled(true);
    BodyOf(*doll).PlayHappyAnim(RoleBody::Endless);
    doll->LayFrom(strip->GetCurRolesMaxOrder() + 2);
    return true;
}

void TamuRoleItem::LetGo(Vec2 screenPoint)
{
    if (strip->DropZone().ContainsScreenPoint(screenPoint))
        strip->SetHauledRowBack();
    else
        DropIntoScene(screenPoint);
}

void TamuRoleItem::DropIntoScene(Vec2 screenPoint)
{
    const Ray ray = Ray::Through(Interact().TamuCam(), screenPoint);
    AbsTamuScene::AddRoleDataToTargetScene(*doll, *Interact().CurScene());
    doll->LoadUnitBaseData();
    // The camera's lift is as much as the doll was carried above the finger.
    doll->TrsTamu()->SetXY(ray.point + Vec2(0, Interact().CameraRig().MoveOffset()));
    GetNode()->Destroy();

    PlaySound(doll->As<TamuHolderRoleNew>()->TamuRoleCfg.roleEnterAudioId);
    doll->As<TamuDraggerDecorator>()->OnDragEndDefault(ray);
}

void TamuRoleItem::SetHauled(bool hauled)
{
    // In the hand it is as large as it will be in the scene.
    const float scale = hauled ? 1 / GetNode()->WorldScale().x : RestingScale;
    KillTweensOf(this);
    ScaleTo(this, roleRoot, Vec3(scale), ResizeDuration);
    LocalMoveTo(this, roleRoot, hauled ? RoleOffset : restingPlace, ResizeDuration);
    GetNode()->Need("niche")->SetActive(!hauled);
    Dispatch(EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE, {doll->UnitIndex(), hauled});
}

}
