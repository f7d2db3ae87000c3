/*
 * Opens, stacks and closes the UI panels, and fits the UI to the screen's shape and notch.
 * ShowPanel gets its panel from LoadPanel, which joins a row of panelInfos to the PanelClass with
 * the same id, then clears what may not stay open and puts the id on top. panelDict holds the
 * loaded panels and panelStack the ids of the open ones, so a panel can be loaded without being
 * open. Panel hooks run in the middle of these steps and may call back in, so the order of the
 * steps matters.
 */
#include "framework/panels/GUIModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Fingers.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "framework/Extensions.h"
#include "framework/GameConfig.h"
#include "framework/GameWiring.h"
#include "framework/events/GameEvents.h"

namespace confetti {
namespace {

using enum UIPanelPriorType;

struct PanelInfo {
    UIPanelID id;
    std::string_view name;
    UIPanelPriorType layer;
    const char* layout;
};

// The first row is also what InfoOf falls back on, so an id without a row has an empty name and no
// layout. CarPuzzle has a layer and a name but no layout, so LoadPanel gives null for it.
constexpr PanelInfo panelInfos[] = {
    {UIPanelID::Invalid, "", HideAll, nullptr},
    {UIPanelID::Init, "UIInit", HideAll, "ui/uiinit/UIInit"},
    {UIPanelID::TamuInteract, "UITamuInteract", Normal, "ui/uitamuinteract/UITamuInteract"},
    {UIPanelID::Bigmap, "UIBigmap", HideAll, "ui/uibigmap/UIBigmap"},
    {UIPanelID::StarPuzzle, "UIStarPuzzle", PopUp, "ui/uistarpuzzle/UIStarPuzzle"},
    {UIPanelID::CathedralTips, "UICathedralTips", PopUp, "ui/uicathedraltips/UICathedralTips"},
    {UIPanelID::CarPuzzle, "UICarPuzzle", PopUp, nullptr},
    {UIPanelID::RingMaker, "UIRingMaker", PopUp, "ui/uiringmaker/UIRingMaker"},
    {UIPanelID::RewardTips, "UIRewardTips", PopUp, "ui/uirewardtips/UIRewardTips"},
    {UIPanelID::PuzzleSelect, "UIPuzzleSelect", PopUp, "ui/uipuzzleselect/UIPuzzleSelect"},
    {UIPanelID::StartAnim, "UIStartAnim", PopUp, "ui/uistartanim/UIStartAnim"},
    {UIPanelID::Loading, "UILoading", PopUp, "ui/uiloading/UILoading"},
    {UIPanelID::Line, "UILine", PopUp, "ui/uiline/UILine"},
    {UIPanelID::Tube, "UITube", PopUp, "ui/uitube/UITube"},
};

const PanelInfo& InfoOf(UIPanelID id)
{
    const auto* found = std::ranges::find(panelInfos, id, &PanelInfo::id);
    return found == std::end(panelInfos) ? panelInfos[0] : *found;
}

const PanelClass* ClassOf(UIPanelID id)
{
    const std::span<const PanelClass> classes = GameWiring::Instance().panels;
    const auto found = std::ranges::find(classes, id, &PanelClass::id);
    return found == classes.end() ? nullptr : &*found;
}

/// The part of the screen's width that a notch takes.
float NotchMargin()
{
    // A safe area that starts at x = 100 on a screen 2000 wide gives 0.05.
    return Screen::SafeArea().min.x / Screen::Width();
}

}

// CreateUIRoot has to run first, since it makes the two nodes that carry these tags.
GUIModule::GUIModule()
    : cameraNode(World::Get().FindWithTag(GameConfig::UICAMERA_TAG)),
      canvas(World::Get().FindWithTag(GameConfig::UICANVAS_TAG))
{
}

void GUIModule::Start()
{
    Listen(EGameEvent::CHANGE_SCREEN_ORIENTATION, this, &GUIModule::ChangeScreenOrientationHandle);
}

UIBase* GUIModule::ShowPanel(UIPanelID id, const std::any& data)
{
    // Asking for the top panel again runs no hook and ignores the data.
    if (id == CurShowPanelID())
        return GetExistedPanel(id);
    if (id == CurStackBotID()) {
        CloseAbove(id);
        return nullptr;
    }
    // Loaded before anything is closed, so that a panel that cannot be loaded leaves the stack as
    // it was.
    const Ref<UIBase> panel = LoadPanel(id);
    if (!panel) {
        Log::Error("panel {} cannot be shown: it has no layout or no class", static_cast<int>(id));
        return nullptr;
    }

    const UIPanelPriorType layer = GetPanelPriorByID(id);
    // Closing the bottom panel takes the whole stack with it. On an empty stack the id is Invalid,
    // which is never loaded, and ClosePanel returns at once.
    if (layer == HideAll)
        ClosePanel(CurStackBotID(), EUIpanelCloseType::Dispose);
    // With Init, TamuInteract and RingMaker open, showing TamuInteract closes RingMaker, as PopUp
    // ranks above Normal, and stops at TamuInteract itself. An empty stack ends the loop too,
    // because Invalid counts as HideAll, the lowest layer in the table.
    while (!panelStack.empty() && GetPanelPriorByID(CurShowPanelID()) > layer)
        ClosePanel(CurShowPanelID(), EUIpanelCloseType::Dispose);

    // Taken out before it is pushed again, so that an id is on the stack once and the top is now
    // the panel beneath. If this one was open already, that panel gets no second OnHide.
    const bool wasOpen = RemoveFirst(panelStack, id);
    if (UIBase* covered = GetExistedPanel(CurShowPanelID()); covered && !wasOpen)
        covered->OnHide();
    // It is on the stack before its hook runs, which may itself show or close panels.
    panelStack.push_back(id);
    panel->GetNode()->SetAsLastSibling();
    if (wasOpen)
        panel->OnReappear();
    else
        panel->OnShow(data);

    // A pop-up that names nothing to follow it leaves the earlier request standing; any other
    // panel replaces it, even with an empty list. ClassOf finds a class here, since LoadPanel
    // needed one to make the panel.
    if (const std::span ahead = ClassOf(id)->ahead; !ahead.empty() || layer != PopUp)
        DecodeAhead({ahead.begin(), ahead.end()});
    // Fingers that are already down would go on working behind a pop-up.
    if (layer == PopUp)
        Fingers::Get().EndAllTouches();
    return panel;
}

void GUIModule::DecodeAhead(const std::vector<std::string>& folders)
{
    Engine::System<Atlas>().Warm("panels ahead", folders);
}

// A panel closed with Default stays in panelDict, and its next showing skips Instantiate and
// OnInit. The panel that comes to the top gets no hook from here.
void GUIModule::ClosePanel(UIPanelID id, EUIpanelCloseType closeType)
{
    const Ref<UIBase> panel = GetExistedPanel(id);
    if (!panel)
        return;
    Log::Debug("closing {}", GetPanelNameByID(id));

    if (id == CurStackBotID())
        CloseAbove(id);
    // A panel that was loaded but never shown gets no OnClose, yet can still be disposed of below.
    if (RemoveFirst(panelStack, id))
        panel->OnClose();
    // The panel is tested again because OnClose may itself have disposed of it.
    if (closeType == EUIpanelCloseType::Dispose && panel) {
        // Forgotten before OnDispose runs, so that a lookup from that hook no longer finds it.
        panelDict.erase(id);
        panel->OnDispose();
        DestroyObj(panel->GetNode());
    }
}

void GUIModule::CloseAbove(UIPanelID id)
{
    // Hooks may take the id itself off the stack. Without the second test the loop would then
    // close everything and go on for ever on the empty stack.
    while (CurShowPanelID() != id && Contains(panelStack, id))
        ClosePanel(CurShowPanelID(), EUIpanelCloseType::Dispose);
}

UIBase* GUIModule::LoadPanel(UIPanelID id)
{
    if (UIBase* cached = GetExistedPanel(id))
        return cached;
    const PanelInfo& info = InfoOf(id);
    const PanelClass* panelClass = ClassOf(id);
    if (!info.layout || !panelClass)
        return nullptr;

    Node* layout = Instantiate(info.layout, LayerRoot(info.layer));
    layout->name = info.name;
    layout->GetOrAdd<RectTransform>()->Stretch();
    // Whatever the layout leaves bare, no touch gets past a pop-up.
    if (info.layer == PopUp)
        layout->GetOrAdd<EmptyGraphic>();

    // The id is set before OnInit, so the hook can read it, but the panel enters panelDict only
    // afterwards. Until then GetExistedPanel does not find it, and a LoadPanel of the same id from
    // OnInit would build a second one.
    UIBase* panel = panelClass->attach(*layout);
    panel->windowID = id;
    panel->OnInit();
    panelDict[id] = panel;
    return panel;
}

UIBase* GUIModule::GetExistedPanel(UIPanelID id) const
{
    const auto found = panelDict.find(id);
    return found == panelDict.end() ? nullptr : found->second.Get();
}

UIPanelPriorType GUIModule::GetPanelPriorByID(UIPanelID id)
{
    return InfoOf(id).layer;
}

std::string_view GUIModule::GetPanelNameByID(UIPanelID id)
{
    return InfoOf(id).name;
}

Camera* GUIModule::UICamera() const
{
    return cameraNode->Get<Camera>();
}

Node* GUIModule::LayerRoot(UIPanelPriorType layer) const
{
    if (layer == HideAll)
        return canvas->Need(GameConfig::HIDEALL_CANVAS_NAME);
    return canvas->Need(layer == Normal ? GameConfig::NORMAL_CANVAS_NAME : GameConfig::POPUP_CANVAS_NAME);
}

Vec2 GUIModule::CurAdaptedScreenSize() const
{
    return Screen::Size() * AdaptedSizeRate();
}

float GUIModule::AdaptedSizeRate() const
{
    // The larger ratio keeps both sides at or above the standard. For 1920 by 1080 on a 960 by 720
    // screen the ratios are 2 and 1.5; taking 2 gives 1920 by 1440, while 1.5 would give a width
    // of only 1440.
    const Vec2 rates = GameConfig::StandardScreenResolution / Screen::Size();
    return std::max(rates.x, rates.y);
}

Rect GUIModule::LandScapeLeftRect()
{
    return {{NotchMargin(), 0}, {1 - NotchMargin(), 1}};
}

Rect GUIModule::LandScapeRightRect()
{
    return {{0, 0}, {1 - NotchMargin(), 1}};
}

// The portrait orientations leave the viewport as it was.
void GUIModule::ChangeScreenOrientationHandle(EScreenOrientation orientation)
{
    if (orientation == EScreenOrientation::LandscapeLeft)
        UICamera()->viewport = LandScapeLeftRect();
    else if (orientation == EScreenOrientation::LandscapeRight)
        UICamera()->viewport = LandScapeRightRect();
}

GUIModule& Gui()
{
    return Engine::System<GUIModule>();
}

}
