#include "Hud.h"

#include "Target.h"
#include "config/DataManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"
#include "screens/UILoading.h"
#include "screens/hud/UITamuInteract.h"

#include <map>

namespace confetti::playtest {
namespace {

/// The map's buildings, by scene.
const std::map<int, int> Buildings = {{15, 1}, {11, 2}, {13, 3}, {14, 4}, {16, 5}, {12, 6}};

UIPanelID TopPanel()
{
    const auto* gui = Engine::Find<GUIModule>();
    return gui ? gui->CurShowPanelID() : UIPanelID::Invalid;
}

std::string TopPanelName()
{
    return TopPanel() == UIPanelID::Invalid ? "no panel" : std::string(GUIModule::GetPanelNameByID(TopPanel()));
}

bool TapIfThere(Stage& stage, const std::string& button)
{
    const auto aim = Target(button).Aim();
    if (aim)
        stage.Tap(*aim);
    return aim.has_value();
}

/// Taps a node of the top panel that has "close" in its name, or its back button.
void ClosePopUp(Stage& stage)
{
    std::vector<std::string> buttons;
    Gui().GetExistedPanel(TopPanel())->GetNode()->ForEach([&](Node& node) {
        if (node.name.find("lose") != std::string::npos || node.name == "btn_back")
            buttons.push_back(node.Path().substr(node.Path().find(TopPanelName())));
    });
    for (const std::string& button : buttons)
        if (TapIfThere(stage, button))
            return;
}

/// What a building does, for a scene that none leads to: its loading screen, and then the scene with the real HUD.
void ShowDirectly(int sceneId)
{
    UILoading::FakeLoad(
        [sceneId] {
            Dispatch(ZQGameEvent::RESUME_TAMUSCENE);
            Gui().ShowPanel(UIPanelID::TamuInteract, UITamuInteract::DTamuInteract{sceneId});
            Dispatch(ZQGameEvent::HIDE_BIGMAP);
        },
        UILoading::ScenePictures(sceneId));
}

/// Presses whatever leads on from the top panel, if it can be pressed yet.
void HeadFor(Stage& stage, int sceneId)
{
    if (TapIfThere(stage, "AdvertCard/close"))
        return;
    switch (TopPanel()) {
    case UIPanelID::Invalid:
        return stage.Tap(Screen::Size() / 2.f);
    case UIPanelID::StartAnim:
    case UIPanelID::Loading:
        return;
    case UIPanelID::Init:
        TapIfThere(stage, "UIInit/btns/btn_start");
        return;
    case UIPanelID::TamuInteract:
        TapIfThere(stage, "UITamuInteract/tl/btn_back");
        return;
    case UIPanelID::Bigmap:
        if (!Buildings.contains(sceneId))
            return ShowDirectly(sceneId);
        TapIfThere(stage, fmt::format("UIBigmap/buildings/{}", Buildings.at(sceneId)));
        return;
    default:
        return ClosePopUp(stage);
    }
}

/// One of the HUD's two lists.
struct Drawer {
    const char* name;
    const char* button;
    /// What is shown while it is open.
    const char* whenOpen;
    const char* list;
    int scrollAxis;
    /// The first movement of a finger that pulls a row out.
    Vec2 pull;
};

constexpr Drawer Strip{"strip", "UITamuInteract/b/btn_switch", "UITamuInteract/b/roles", "UITamuInteract/b/roles", 0,
                       {0, 30}};
constexpr Drawer Bag{
    "bag", "UITamuInteract/l/panel/switch", "UITamuInteract/l/panel/bg", "UITamuInteract/l/panel/itemSV", 1, {30, 0}};

/// Presses, moves that far, and rests so that nothing coasts on.
void Scroll(Stage& stage, Vec2 from, Vec2 by)
{
    const int finger = stage.FreeFinger();
    stage.Down(finger, from);
    stage.Step();
    stage.Glide(finger, from + by);
    stage.Wait(0.3f);
    stage.Up(finger);
    stage.Wait(0.3f);
}

/// Opens it, and scrolls until the row is well inside it.
Vec2 BringIntoView(Stage& stage, const Drawer& drawer, const std::string& rowName)
{
    constexpr float slides = 0.5f, margin = 40;
    constexpr int mostScrolls = 12;
    for (int scrolls = 0; scrolls <= mostScrolls; ++scrolls) {
        stage.Wait(slides);
        if (!Target(drawer.whenOpen).IsShown()) {
            stage.Tap(Target(drawer.button).Reach(stage));
            continue;
        }
        const Target row(fmt::format("{}/{}", drawer.name, rowName));
        if (!row.Exists())
            throw Failure("expected {} in the {}, found no such row", rowName, drawer.name);
        const Rect view = Target(drawer.list).node->Need<RectTransform>()->ScreenRect();
        const int axis = drawer.scrollAxis;
        const float reach = view.size[axis] / 2 - margin;
        const float offset = row.Middle()[axis] - view.Center()[axis];
        if (const auto aim = row.Aim(); aim && std::abs(offset) <= reach)
            return *aim;
        Vec2 by(0);
        by[axis] = std::clamp(-offset, -reach, reach);
        Scroll(stage, view.Center(), by);
    }
    throw Failure("expected to reach {} in the {}, found it out of reach", rowName, drawer.name);
}

/// Pulls the row out and lets it go on the target.
void Carry(Stage& stage, const Drawer& drawer, Words& words)
{
    const std::string rowName = words.Text();
    const Target target(words.Text());
    target.Reveal(stage);
    const Vec2 start = BringIntoView(stage, drawer, rowName);
    const int finger = stage.FreeFinger();
    stage.Down(finger, start);
    stage.Step();
    stage.Glide(finger, start + drawer.pull);
    stage.Glide(finger, target.LandingPlace());
    stage.Step(3);
    stage.Up(finger);
    stage.Step(2);
}

}

void Enter(Stage& stage, Words& words)
{
    const int sceneId = words.Int();
    const double deadline = Time::Now() + 60;
    while (TopPanel() != UIPanelID::TamuInteract || Interact().CurScene()->Id() != sceneId) {
        if (Time::Now() > deadline)
            throw Failure("expected a way to scene {}, found none from {}", sceneId, TopPanelName());
        HeadFor(stage, sceneId);
        stage.Wait(0.1f);
    }
}

void Use(Stage& stage, Words& words)
{
    Carry(stage, Bag, words);
}

void Haul(Stage& stage, Words& words)
{
    Carry(stage, Strip, words);
}

}
