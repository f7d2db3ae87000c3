/*
 * Slides the bar of waiting dolls open and shut and keeps their rows in order and evenly spaced.
 * The switch starts Open, which does not end when the strip is up: it waits until the strip is
 * idle and then goes on into Shut. AllRoles holds the order, and Arrange turns it into positions
 * after each change. A row that is hauled out leaves AllRoles for CurHaulOutRole, and
 * SetHauledRowBack inserts it again. While it is out, neither the switch nor the idle time shuts
 * the strip.
 */
#include "screens/hud/RoleStrip.h"

#include "config/DataManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Extensions.h"
#include "framework/GameConfig.h"
#include "framework/events/GameEvents.h"
#include "framework/ui/PointerListeners.h"
#include "interact/TamuRolesManager.h"
#include "screens/hud/TamuRoleItem.h"

#include <glm/common.hpp>

namespace confetti {
namespace {

constexpr float ITEM_WIDTH = 191.9f;
constexpr float ITEM_SPACING = 80;
constexpr float CONTENT_HEIGHT = 141;
constexpr float BTN_SWITCH_ON_POS_Y = 141;
constexpr float BTN_SWITCH_OFF_POS_Y = 0;
constexpr float ROLES_ON_POS_Y = -141;
constexpr float ROLES_OFF_POS_Y = -282;
constexpr float SlideDuration = 0.2f;
/// A row is this small under the switch, and has its own size this far to the left of it.
constexpr float DuckedScale = 0.48f;
constexpr float DuckedWithin = 80, UprightFrom = 175;
/// The switch shows what a press would do.
constexpr const char* SWITCH_OFF_SPRITE = "images/ui/uitamuinteract/Renwubanshi_1";
constexpr const char* SWITCH_ON_SPRITE = "images/ui/uitamuinteract/Renwubanshi_3";

}

void RoleStrip::Init(Node& hud)
{
    rowTemplate = hud.Need("AdaptedObjects/role_row");
    bar = GetNode()->Need<RectTransform>();
    list = GetNode()->Need<ScrollRect>("roles");
    dropZone = GetNode()->Need<RectTransform>("roles/tmp_content");
    btn_switch = GetNode()->Need("btn_switch");
    ShowSwitchPicture();

    OnClick(btn_switch, this, &RoleStrip::BtnSwitchHandle);
    // Drags that start between the rows land on the background, and are passed on so that they
    // scroll the list too.
    auto* background = UUIEventMultListener::Get(GetNode()->Need("bg"));
    background->OnBeginDragWithData.Set(this, [this](Node*, const PointerEvent& event) { list->OnBeginDrag(event); });
    background->OnDragWithData.Set(this, [this](Node*, const PointerEvent& event) { list->OnDrag(event); });
    background->OnDragEndWithData.Set(this, [this](Node*, const PointerEvent& event) { list->OnEndDrag(event); });

    Listen(EGameEvent::UPDATE_ROLEPANEL_SWITCHBTN_STATE, this, [this](bool valid) { ifBtnSwitchValid = valid; });
    // A row's drag disables the switch at its start and enables it at its end. A loaded scene
    // enables it in any case.
    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, [this] { ifBtnSwitchValid = true; });
    Listen(EGameEvent::ROLE_PANEL_AUTO_HIDE_STATE, this, [this](bool valid) { ifValidAutoHide = valid; });
}

// Opening and shutting

bool RoleStrip::CanAcceptUserInput() const
{
    return on && !ifSwitchAnimPlaying && std::ranges::none_of(AllRoles, &TamuRoleItem::IsSliding);
}

void RoleStrip::ForceRolePanelHide()
{
    SetHauledRowBack();
    // Stopping the routine is not enough: its tweens would go on moving the bar and the list away
    // from the positions set below.
    switching.Stop();
    KillTweensOf(this);
    // A routine stopped midway never gets to clear ifSwitchAnimPlaying, and the switch would stay
    // dead.
    on = ifSwitchAnimPlaying = false;
    ifBtnSwitchValid = true;

    list->GetNode()->SetActive(false);
    list->GetRect().SetAnchoredPosition({list->GetRect().AnchoredPosition().x, ROLES_OFF_POS_Y});
    bar->SetAnchoredPosition({bar->AnchoredPosition().x, BTN_SWITCH_OFF_POS_Y});
    ShowSwitchPicture();
}

void RoleStrip::ResetWait()
{
    waitTimer = Time::Now();
    waitHeld = false;
}

void RoleStrip::BtnSwitchHandle()
{
    if (!ifBtnSwitchValid || ifSwitchAnimPlaying || CurHaulOutRole)
        return;
    // While the strip is open, Open is still waiting for it to become idle. Left running, it would
    // later shut the strip on its own account.
    switching.Stop();
    switching = StartRoutine(this, on ? Shut() : Open());
}

Routine RoleStrip::Open()
{
    on = ifSwitchAnimPlaying = true;
    Dispatch(EGameEvent::TAMUSCENE_MOVE_UP);
    co_await AnchoredMoveYTo(this, bar, BTN_SWITCH_ON_POS_Y, SlideDuration);
    ShowSwitchPicture();
    list->GetNode()->SetActive(true);
    co_await SlideRows(true);
    ifSwitchAnimPlaying = false;

    // The idle time counts from when the rows are up. Otherwise an old touch could shut the strip
    // at once.
    ResetWait();
    co_await Until([this] { return IsIdle(); });
    co_await Shut();
}

Routine RoleStrip::Shut()
{
    // Cleared before the slide, so that HaulOut refuses the rows while they are leaving.
    on = false;
    ifSwitchAnimPlaying = true;
    co_await SlideRows(false);
    list->GetNode()->SetActive(false);
    Dispatch(EGameEvent::TAMUSCENE_MOVE_DOWN);
    co_await AnchoredMoveYTo(this, bar, BTN_SWITCH_OFF_POS_Y, SlideDuration);
    ShowSwitchPicture();
    ifSwitchAnimPlaying = false;
}

/// The dolls are taller than the slide is long, so they also fade.
Routine RoleStrip::SlideRows(bool up)
{
    auto* fade = list->GetNode()->Need<CanvasGroup>();
    fade->SetAlpha(up ? 0 : 1);
    PropertyTo(this, fade, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, up ? 1 : 0, SlideDuration);
    co_await AnchoredMoveYTo(this, &list->GetRect(), up ? ROLES_ON_POS_Y : ROLES_OFF_POS_Y, SlideDuration);
}

void RoleStrip::ShowSwitchPicture()
{
    auto* picture = btn_switch->Need<Image>("picture");
    picture->SetSprite(Resources::Load<Sprite>(on ? SWITCH_OFF_SPRITE : SWITCH_ON_SPRITE));
    picture->SetNativeSize();
}

bool RoleStrip::IsIdle() const
{
    // A finger on a row, a row that is out or a panel that forbids hiding each keeps the strip
    // open, however old the last touch is.
    return ifValidAutoHide && !waitHeld && !CurHaulOutRole && Time::Now() - waitTimer >= AUTO_HIDE_ROLE_DURATION;
}

// The rows

void RoleStrip::InitRoles()
{
    // The first call gets false back and leaves true behind. Later calls stop here, so no doll
    // gets a second row.
    if (std::exchange(ifRoleListInit, true))
        return;
    for (const auto& [id, cfg] : DataManager::Instance().p_tamuRole)
        if (ITamuUnit* role = cfg.isRealRole == 1 ? TamuRolesManager::Instance().GetRolesFromPool(id) : nullptr)
            AllRoles.emplace_back(&MakeRow(*role));
    Arrange(Motion::Jump);
}

void RoleStrip::AddRoleAtPos(ITamuUnit& role, float x)
{
    Insert(MakeRow(role), x, Motion::Slide);
}

void RoleStrip::AddRoleAtPosImmediately(ITamuUnit& role, float x)
{
    Insert(MakeRow(role), x, Motion::Jump);
}

ITamuUnit* RoleStrip::FindRole(TamuIndex index) const
{
    for (const TamuRoleItem* row : AllRoles)
        if (row->RoleInstance()->UnitIndex() == index)
            return row->RoleInstance();
    return nullptr;
}

void RoleStrip::HaulOutRoleImmediately(const ITamuUnit& role)
{
    // The doll must have a row here, and is found by its address, not by its index.
    const auto row = std::ranges::find(AllRoles, &role, &TamuRoleItem::RoleInstance);
    (*row)->GetNode()->Destroy();
    AllRoles.erase(row);
    Arrange(Motion::Jump);
}

/// The dolls duck as they pass under the switch, which would hide their faces.
void RoleStrip::Animate()
{
    if (!list->IsRunning())
        return;
    // The switch is brought into the content's coordinates, in which the rows' positions are
    // given. That changes as the list scrolls, so it is worked out each time.
    const float switchX = list->Content()->GetNode()->ToLocal(btn_switch->Position()).x;
    for (const TamuRoleItem* row : AllRoles) {
        // Up to 80 to the left of the switch, or anywhere to its right, the scale is 0.48, and
        // from 175 on it is 1. Halfway, at 127.5, it is 0.74.
        const float upright = glm::smoothstep(DuckedWithin, UprightFrom, switchX - row->GetNode()->LocalPosition().x);
        row->GetNode()->SetLocalScale(Vec3(Lerp(DuckedScale, 1.f, upright)));
    }
}

bool RoleStrip::HaulOut(TamuRoleItem& row)
{
    if (CurHaulOutRole || !on)
        return false;
    CurHaulOutRole = &row;
    RemoveFirst(AllRoles, &row);
    // Animate only scales the rows in AllRoles, so a row that was ducked when it was taken would
    // stay small.
    row.GetNode()->SetLocalScale(Vec3(1));

    // The list goes back to its middle, and the rows slide there from where they are seen.
    const Vec3 before = list->Content()->GetNode()->LocalPosition();
    list->SetNormalizedPosition({0.5f, 0});
    // If the content jumps 50 to the right, each row is set 50 to the left within it and appears
    // to stay where it was.
    const Vec3 jump = list->Content()->GetNode()->LocalPosition() - before;
    for (TamuRoleItem* other : AllRoles)
        other->GetNode()->SetLocalPosition(other->GetNode()->LocalPosition() - jump);
    Arrange(Motion::Slide);
    return true;
}

void RoleStrip::SetHauledRowBack()
{
    TamuRoleItem* row = std::exchange(CurHaulOutRole, nullptr);
    if (!row)
        return;
    // The finger may still be down. It would go on carrying the row, and lifting it would end in
    // LetGo.
    row->ForgetFinger();
    row->SettleBack();
    Insert(*row, row->GetNode()->Position().x, Motion::Slide);
}

int RoleStrip::GetCurRolesMaxOrder() const
{
    // With no rows left this is the result, so a hauled doll still gets an order above the strip's
    // base.
    int order = GameConfig::TAMU_ROLE_UI_BASE_ORDER;
    for (const TamuRoleItem* row : AllRoles)
        order = std::max(order, row->RoleInstance()->RenderOrder().OrderMax);
    return order;
}

TamuRoleItem& RoleStrip::MakeRow(ITamuUnit& role)
{
    auto* row = rowTemplate->Clone(list->Content()->GetNode())->Add<TamuRoleItem>();
    row->Init(*this, *list);
    row->LoadData(role);
    return *row;
}

/// The row goes before the first one that is to the right of x, and is there at once.
void RoleStrip::Insert(TamuRoleItem& row, float x, Motion motion)
{
    // With rows at 100, 200 and 300 and an x of 250, the new row gets index 2. If none is further
    // right, it goes to the end.
    const auto next = std::ranges::find_if(AllRoles, [x](auto& other) { return other->GetNode()->Position().x > x; });
    // Taken before the insertion, which makes the iterator invalid.
    const auto index = static_cast<std::size_t>(next - AllRoles.begin());
    AllRoles.emplace(next, &row);
    Arrange(motion);
    // Arrange may just have started a slide for this row as well. JumpTo ends it, and only the
    // others slide to make room.
    row.JumpTo(Slot(index));
}

void RoleStrip::Arrange(Motion motion)
{
    // There is spacing only between rows: three need 3 * 271.9 - 80 = 735.7. With none this is
    // -80, hence the limit at 0 below.
    const float width = static_cast<float>(AllRoles.size()) * (ITEM_WIDTH + ITEM_SPACING) - ITEM_SPACING;
    list->Content()->SetSize({std::max(width, 0.f), CONTENT_HEIGHT});
    for (std::size_t i = 0; i < AllRoles.size(); ++i) {
        if (motion == Motion::Slide)
            AllRoles[i]->SlideTo(Slot(i), SlideDuration);
        else
            AllRoles[i]->JumpTo(Slot(i));
    }
}

/// From the middle of the content.
Vec2 RoleStrip::Slot(std::size_t index) const
{
    // Three rows lie at -1, 0 and 1 steps of 271.9, two at -0.5 and 0.5. The slots depend on the
    // number of rows, so they hold only until AllRoles changes.
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(AllRoles.size() - 1) / 2;
    return {fromMiddle * (ITEM_WIDTH + ITEM_SPACING), 0};
}

}
