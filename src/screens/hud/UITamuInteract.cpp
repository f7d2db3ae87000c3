/*
 * Runs a stay in a play scene from entry to exit. OnShow takes the scene's id, fills the strip
 * with dolls and asks for the scene; once ON_SCENE_LOAD_FINISH arrives, the music, the welcome
 * line and the dolls' stored places follow, and the back button is unlocked. A press on that
 * button locks it, on some presses asks for an advert, and ends in GoBack, which picks the
 * cathedral or the map. The interactable flag of btn_back is the lock for the whole way out, and
 * the tip button obeys it too.
 */
#include "screens/hud/UITamuInteract.h"

#include "behaviours/PlainPlacers.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Extensions.h"
#include "framework/GameConfig.h"
#include "framework/GameCore.h"
#include "framework/audio/Sounds.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PuzzleManager.h"
#include "framework/ui/PointerListeners.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"
#include "screens/Places.h"
#include "screens/UILoading.h"
#include "screens/hud/PuzzleBag.h"
#include "screens/hud/RoleStrip.h"
#include "services/AnalyticsModule.h"
#include "services/adverts/AdsModule.h"

namespace confetti {
namespace {

/// The hidden room leads back into the cathedral, not to the map.
constexpr int ROOT_SCENE = 11;
// With 2, ADCount runs 1, 0, 1, 0: the first press leaves at once, the second asks for an advert
// before it leaves.
constexpr int BackPressesPerAdvert = 2;
constexpr float FLOW_DURATION = 1.5f;
/// The time that a flight's tail takes to fade.
constexpr float FlowAfterglow = 1;
constexpr float BagFromEdge = 76;

/// No other voice line starts until this one has ended.
void PlayWelcome(int voiceLine)
{
    const std::vector<int>& played = MonoHandle::Instance().OnceAudios;
    if (Contains(played, voiceLine))
        return;
    Dispatch(EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE,
             {voiceLine, [] { Dispatch(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, true); }});
    // The first look found the line missing, so finding it now means that the dispatch took it up.
    // Only then is the check state switched off, because the finish handler above is what switches
    // it on again.
    if (Contains(played, voiceLine))
        Dispatch(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, false);
}

}

void UITamuInteract::OnInit()
{
    Node& hud = *GetNode();
    strip = hud.Need("b")->Add<RoleStrip>();
    strip->Init(hud);
    bag = hud.Need("l/panel")->Add<PuzzleBag>();
    bag->Init(hud);
    effects = hud.Need<RectTransform>("effects");
    // From here on the manager can reach this panel as its ISceneHud, whose methods use the strip
    // and the effects, so both are set first.
    Interact().SetHud(this);

    btn_back = hud.Need<Button>("tl/btn_back");
    OnClick(btn_back->GetNode(), this, &UITamuInteract::BtnBackClickHandle);

    // Once the cage is open there is nothing left to hint at.
    const Ref<Node> btn_tips = hud.Need("tr/btn_tip");
    OnClick(btn_tips, this, &UITamuInteract::BtnTipsHandle);
    btn_tips->SetActive(!Puzzles().IsDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED));
    Listen(ZQGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, this, [btn_tips] { btn_tips->SetActive(false); });

    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, &UITamuInteract::OnSceneLoadedHandle);
    // ExitScene looks the stay up by the name that EnterScene was given, so both calls must pass
    // sceneName.
    Listen(EGameEvent::ON_SCENE_START_TO_HIDE, this,
           [] { AnalyticsModule::ExitScene(Interact().CurScene()->TamuSceneCfg.sceneName); });
    Listen(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL, this, &UITamuInteract::ForceToHideRolePanelHandle);
    Listen(EGameEvent::UPDATE_MAIN_PANEL_STATE, this, [this](bool active) { GetNode()->SetActive(active); });
}

void UITamuInteract::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    // The pointer form of any_cast gives null for empty data or another type; the panel then shows
    // without entering a scene.
    const auto* asked = std::any_cast<DTamuInteract>(&data);
    if (!asked)
        return;
    Interact().Init();
    // The dolls come first: a scene that is being built looks for its own among them.
    strip->InitRoles();
    Dispatch(EGameEvent::UPDATE_TAMUROOT_STATE, true);
    Interact().ChangeToScene(asked->tamuSceneId);
    bag->InitPuzzleBags();
}

void UITamuInteract::OnClose()
{
    UIBase::OnClose();
    // The panel outlives its closing, so an advert routine that is still waiting has to be stopped
    // by hand.
    advert.Stop();
    // A finger may have opened them again just as the scene was left.
    ForceToHideRolePanelHandle();
    bag->Shut();
}

// Entering a scene

void UITamuInteract::OnSceneLoadedHandle()
{
    AbsTamuScene& scene = *Interact().CurScene();
    AnalyticsModule::EnterScene(scene.TamuSceneCfg.sceneName);
    Audio().PlayBgm(scene.TamuSceneCfg.sceneBgmId, MusicVolume);
    PlayWelcome(scene.TamuSceneCfg.firstEnterAudio);
    LoadCurSceneRoleOriginData(scene);
    // Ends the lock that BtnBackClickHandle set. Without this neither the back button nor the tips
    // would react in the next scene.
    btn_back->SetInteractable(true);
}

void UITamuInteract::LoadCurSceneRoleOriginData(AbsTamuScene& scene)
{
    // Walks a copy, so that a change to the scene's own list during the restoring cannot break the
    // loop. A place is passed over if the strip has no such doll or RestoreRole returns false;
    // only a restored doll is hauled out of the strip.
    for (const DSceneRolePos& place : std::vector(scene.SceneRolePosDict))
        if (ITamuUnit* role = strip->FindRole(place.RoleIndex); role && RestoreRole(*role, scene, place))
            strip->HaulOutRoleImmediately(*role);
    scene.ReOrder();
}

// The buttons

void UITamuInteract::BtnTipsHandle()
{
    // A locked back button means that the way out has begun, and no panel should open over it.
    if (btn_back->IsInteractable())
        Gui().ShowPanel(UIPanelID::PuzzleSelect);
}

void UITamuInteract::BtnBackClickHandle()
{
    if (!btn_back->IsInteractable())
        return;
    // Locked before the advert is asked for: a second press during the wait would count again and
    // leave twice.
    btn_back->SetInteractable(false);
    ADCount = (ADCount + 1) % BackPressesPerAdvert;
    // GoBack is handed over as the callback, so the scene stays until the advert routine calls it.
    // The handle is kept for OnClose to stop.
    if (ADCount == 0)
        advert = StartRoutine(this, AdsModule::ReqInterstitialAdCoroutine(WhileAlive(this, [this] { GoBack(); })));
    else
        GoBack();
}

void UITamuInteract::GoBack()
{
    if (Interact().CurScene()->Id() == SceneId::HiddenRoom)
        BackToCathedral();
    else
        BackToMap();
}

void UITamuInteract::BackToCathedral()
{
    // The panel stays open on this way; only the scene changes, and the load event of the next one
    // unlocks the button.
    Dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, Interact().CurScene());
    UILoading::FakeLoad([] { Interact().ChangeToScene(ROOT_SCENE); }, UILoading::ScenePictures(ROOT_SCENE));
}

void UITamuInteract::BackToMap()
{
    Dispatch(ZQGameEvent::SHOW_BIGMAP);
    // This panel listens to the event itself, so the strip is hidden by
    // ForceToHideRolePanelHandle.
    Dispatch(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL);
    bag->Shut();
    Dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, Interact().CurScene());
    // Held back for the fake load to call: the scene is suspended and the panel closed then, not
    // at the press.
    auto toMap = WhileAlive(this, [this] {
        Dispatch(ZQGameEvent::SUSPEND_TAMUSCENE);
        Close(EUIpanelCloseType::Default);
        Audio().PlayBgm(GameConfig::GAME_START_BGM_ID, MusicVolume);
    });
    UILoading::FakeLoad(std::move(toMap), {UILoading::MAP_PICTURES});
}

// The strip

void UITamuInteract::ForceToHideRolePanelHandle()
{
    strip->ForceRolePanelHide();
    Dispatch(EGameEvent::TAMUSCENE_MOVE_DOWN);
}

bool UITamuInteract::CanTakeRole() const
{
    return strip->CanAcceptUserInput();
}

std::optional<Vec3> UITamuInteract::PointInDropZone(Vec2 screenPoint) const
{
    const RectTransform& zone = strip->DropZone();
    return zone.ContainsScreenPoint(screenPoint) ? std::optional(zone.ScreenToWorld(screenPoint)) : std::nullopt;
}

void UITamuInteract::AddRoleAtPos(ITamuUnit& role, Vec3 position)
{
    // The strip takes only x; y and z are dropped.
    strip->AddRoleAtPos(role, position.x);
}

void UITamuInteract::AddRoleAtPosImmediately(ITamuUnit& role, Vec3 position)
{
    strip->AddRoleAtPosImmediately(role, position.x);
}

// The flying piece

void UITamuInteract::PlayFlowEff(Vec2 screenPoint, std::function<void()> finish)
{
    StartRoutine(this, Fly(effects->ScreenToLocal(screenPoint), std::move(finish)));
    PlaySound(Sound::PieceFlies);
}

/// A loop above where it was found, and then off the screen by way of the bag.
Routine UITamuInteract::Fly(Vec2 from, std::function<void()> finish)
{
    const Ref<Node> star = GetNode()->Need("AdaptedObjects/flow_eff")->Clone(effects->GetNode());
    star->SetLocalXY(from);
    // The path's last two points hang on this edge, not on the start. With the edge at -960 the
    // piece passes x = -884 and ends at x = -1160, outside the area. A start at (300, 50) loops
    // through (400, 150), (400, 250) and (300, 250) first.
    const float leftEdge = effects->LocalRect().min.x;
    const std::vector<Vec3> path{{from + Vec2(100, 100), 0},
                                 {from + Vec2(100, 200), 0},
                                 {from + Vec2(0, 200), 0},
                                 {leftEdge + BagFromEdge, 0, 0},
                                 {leftEdge - 200, 0, 0}};
    co_await LocalMoveAlong(this, star, path, FLOW_DURATION, PathType::CatmullRom).SetEase(Ease::InSine);
    // The node must live on while its tail fades, so finish runs only after the flight and this
    // further second.
    co_await Seconds(FlowAfterglow);
    star->Destroy();
    if (finish)
        finish();
}

}
