/*
 * Shows a map whose buildings lead into scenes and whose sun or moon switches between day and
 * night. At the start the nodes are sorted by tag into groups, and one daylight number from 0 to 1
 * then sets their transparency and tint. Entering a scene hides the map by an event instead of
 * closing it, and another event brings it back with the look of the current time of day.
 */
#include "screens/UIBigmap.h"

#include "config/DataManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PlayerManager.h"
#include "framework/ui/PointerListeners.h"
#include "screens/Places.h"
#include "screens/UILoading.h"
#include "screens/hud/UITamuInteract.h"
#include "services/InAppReview.h"

namespace confetti {
namespace {

struct Building {
    const char* node;
    int sceneId;
};

constexpr Building BuildingDict[] = {
    {"1", SceneId::MakeupRoom}, {"2", SceneId::Cathedral}, {"3", SceneId::ReadyRoom},
    {"4", SceneId::Hotel},      {"5", SceneId::Seashore},  {"6", SceneId::Lawn},
};

constexpr float DAYTIME_CHANGE_DURATION = 3;
constexpr float CHANGE_TIME_RATIO = 0.6f;
constexpr float SHOW_TIME_RATIO = 0.2f;
constexpr float SKY_CHANGE_DURATION = 1.5f;

// The sun or moon sets beyond the left edge, and the other rises from beyond the right.
constexpr Vec3 RestingPlace{600, 404.8f, 0};
constexpr Vec3 RisingPlace{1400, 236, 0};
const std::vector<Vec3> SettingPath{{-28, 395, 0}, {-676, 325, 0}, {-1388, 195, 0}};
const std::vector<Vec3> RisingPath{{980, 335, 0}, RestingPlace};

constexpr Color Moonlight{0.42f, 0.5f, 0.8f, 1};
constexpr Color Floodlight{0.8f, 0.76f, 0.92f, 1};
/// The launch in which a player who comes back to the map is asked for a review.
constexpr int ReviewLaunch = 2;

// Only 1 counts as day; every other value is night.
float Daylight()
{
    return Player().dayTime == 1 ? 1 : 0;
}

}

void UIBigmap::OnInit()
{
    for (const Building& building : BuildingDict)
        OnClick(GetNode()->Need("buildings")->Need(building.node), this,
                [this, sceneId = building.sceneId] { EnterSceneHandle(sceneId); });
    rtsSunmoon = GetNode()->Need("sunmoon");
    OnClick(rtsSunmoon, this, &UIBigmap::BtnSunMoonHandle);
    SortByTag(*GetNode());

    Listen(ZQGameEvent::HIDE_BIGMAP, this, &UIBigmap::HideBigmapHandle);
    Listen(ZQGameEvent::SHOW_BIGMAP, this, &UIBigmap::ShowBigmapHandle);
}

// Walks the whole tree below the node, itself included. A node joins at most one list, and an
// untagged one is skipped while its children are still visited.
void UIBigmap::SortByTag(Node& node)
{
    if (node.tag == "day")
        dayOnly.emplace_back(node.GetOrAdd<CanvasGroup>());
    else if (node.tag == "night")
        nightOnly.emplace_back(node.GetOrAdd<CanvasGroup>());
    else if (node.tag == "moonlit")
        moonlit.emplace_back(node.GetOrAdd<CanvasGroup>());
    else if (node.tag == "floodlit")
        floodlit.emplace_back(node.GetOrAdd<CanvasGroup>());
    for (Node* child : node.Children())
        SortByTag(*child);
}

void UIBigmap::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    LoadDaytimeStateImmediately();
}

void UIBigmap::OnClose()
{
    UIBase::OnClose();
    changing.Stop();
}

void UIBigmap::EnterSceneHandle(int sceneId)
{
    // An id without a row in the table leaves the map as it is.
    const tamuSceneItem* scene = DataManager::Instance().GetTamuSceneItemByID(sceneId);
    if (!scene)
        return;
    // The music's id is copied out of the row, so the callback does not need the pointer. In it
    // the scene's panel is shown before the map is hidden.
    UILoading::FakeLoad(
        [sceneId, music = scene->sceneBgmId] {
            Dispatch(ZQGameEvent::RESUME_TAMUSCENE);
            Gui().ShowPanel(UIPanelID::TamuInteract, UITamuInteract::DTamuInteract{sceneId});
            Dispatch(ZQGameEvent::HIDE_BIGMAP);
            Audio().PlayBgm(music, MusicVolume);
        },
        UILoading::ScenePictures(sceneId));
}

void UIBigmap::HideBigmapHandle()
{
    RTransform()->SetAnchoredPosition(GameConfig::HideUIPanelPos);
    GetNode()->SetLocalScale(GameConfig::HideUIPanelScale);
    // Its clips and particles need not run under a scene.
    GetNode()->SetActive(false);
}

void UIBigmap::ShowBigmapHandle()
{
    GetNode()->SetActive(true);
    // The qualified call passes by this class's own OnShow, so the daytime look is loaded
    // separately below.
    UIBase::OnShow({});
    if (Player().PlayCount == ReviewLaunch)
        InAppReview::Review();
    LoadDaytimeStateImmediately();
}

void UIBigmap::BtnSunMoonHandle()
{
    // A tap during a change is ignored, since a second routine would move the same node.
    if (!changing.IsRunning())
        changing = StartRoutine(this, ChangeDaytime());
}

Routine UIBigmap::ChangeDaytime()
{
    const float from = Daylight();
    // Daylight gives exactly 0 or 1, so this flips it and the cast below loses nothing.
    const float to = 1 - from;
    Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, static_cast<int>(to));
    Dispatch(EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY);
    // Not awaited, so the sky fades while the sun or moon is setting.
    ValueTo(this, from, to, SKY_CHANGE_DURATION, [this](float now) { ShowDaylight(now); }).SetEase(Ease::Linear);

    const Tween setting = LocalMoveAlong(this, rtsSunmoon, SettingPath, DAYTIME_CHANGE_DURATION * CHANGE_TIME_RATIO,
                                         PathType::CatmullRom);
    co_await setting;
    // One node carries both pictures, so the swap and the jump to the right happen between the two
    // paths, while it is out of view.
    ShowSunOrMoon(to);
    rtsSunmoon->SetLocalPosition(RisingPlace);
    const Tween rising =
        LocalMoveAlong(this, rtsSunmoon, RisingPath, DAYTIME_CHANGE_DURATION * SHOW_TIME_RATIO, PathType::CatmullRom);
    co_await rising.SetEase(Ease::OutCubic);
}

void UIBigmap::LoadDaytimeStateImmediately()
{
    // Sets at once what ChangeDaytime reaches gradually, including the resting place, so a change
    // cut short leaves no trace in the position.
    ShowDaylight(Daylight());
    ShowSunOrMoon(Daylight());
    rtsSunmoon->SetLocalPosition(RestingPlace);
}

// At 0.25 the day's groups have alpha 0.25 and the night's 0.75. The moonlit tint is a quarter of
// the way to white, so its red is 0.42 + 0.58 * 0.25 = 0.565.
void UIBigmap::ShowDaylight(float daylight)
{
    for (CanvasGroup* group : dayOnly)
        group->SetAlpha(daylight);
    for (CanvasGroup* group : nightOnly)
        group->SetAlpha(1 - daylight);
    for (CanvasGroup* group : moonlit)
        group->color = Lerp(Moonlight, Color(1), daylight);
    for (CanvasGroup* group : floodlit)
        group->color = Lerp(Floodlight, Color(1), daylight);
}

void UIBigmap::ShowSunOrMoon(float daylight)
{
    rtsSunmoon->Need<CanvasGroup>("sun")->SetAlpha(daylight);
    rtsSunmoon->Need<CanvasGroup>("moon")->SetAlpha(1 - daylight);
}

}
