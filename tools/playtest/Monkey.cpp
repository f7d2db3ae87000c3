#include "Monkey.h"

#include "Soundness.h"
#include "Target.h"
#include "Units.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Fingers.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "framework/Extensions.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"

#include <glm/common.hpp>

namespace confetti::playtest {
namespace {

constexpr int FingerCount = 3;
constexpr int GlanceSteps = 10;
/// How long a finger keeps still while it waits for another.
constexpr int HoldSteps = 20;
constexpr float SettleSeconds = 5;
/// The buttons that lead away from the scene or screen.
constexpr std::string_view Exits[] = {"btn_back", "btn_tip", "btn_start"};

bool Chance(float odds)
{
    return Random::Range(0.0f, 1.0f) < odds;
}

Vec2 Within(const Rect& area)
{
    return area.min + area.size * Vec2{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
}

Rect WholeScreen()
{
    return {Vec2(0), Screen::Size()};
}

/// A point of the screen in each part of the UI that answers.
std::vector<Vec2> AnsweringUi()
{
    std::vector<Vec2> places;
    for (Node* root : World::Get().Roots())
        for (const RectTransform* rect : root->GetAllInChildren<RectTransform>()) {
            const Node* node = rect->GetNode();
            if (node->ActiveInHierarchy() &&
                (node->Get<IClickHandler>() || node->Get<IPressHandler>() || node->Get<IDragHandler>())) {
                const Vec2 place = Within(rect->ScreenRect());
                if (const Node* hit = Fingers::Probe(place).ui; hit && hit->IsWithin(node))
                    places.push_back(place);
            }
        }
    std::erase_if(places, [](Vec2 place) { return !WholeScreen().Contains(place); });
    return places;
}

/// A point of the screen in each collider of the scene, of those names if any are given, that shows there.
std::vector<Vec2> ScenePlaces(std::initializer_list<std::string_view> names = {})
{
    std::vector<Vec2> places;
    if (ShownScene())
        for (const Collider2D* collider : ShownScene()->TamuScene()->GetAllInChildren<Collider2D>())
            if (collider->IsRunning() && (std::empty(names) || Contains(names, collider->GetNode()->name)))
                places.push_back(Interact().TamuCam().WorldToScreen(Within(collider->Bounds())));
    std::erase_if(places, [](Vec2 place) { return Fingers::Probe(place).ui || !WholeScreen().Contains(place); });
    return places;
}

/// A point of the screen in each collider of the scene that shows there, and in each part of the UI that answers.
std::vector<Vec2> LikelyPlaces()
{
    std::vector<Vec2> places = ScenePlaces();
    std::ranges::copy(AnsweringUi(), std::back_inserter(places));
    return places;
}

Vec2 SomePlace()
{
    const std::vector<Vec2> likely = Chance(0.85f) ? LikelyPlaces() : std::vector<Vec2>();
    return likely.empty() ? Within(WholeScreen()) : Random::Pick(likely);
}

/// Somewhere in the dolls' strip, while it is open to take one.
std::optional<Vec2> StripPlace()
{
    const Target zone("UITamuInteract/b/roles/tmp_content");
    if (!zone.IsShown())
        return std::nullopt;
    const Rect rect = zone.node->Need<RectTransform>()->ScreenRect();
    return Within({rect.min + rect.size * 0.2f, rect.size * 0.6f});
}

bool IsExit(Vec2 place)
{
    // A pop-up's buttons lead back to where the monkey was.
    if (const auto* gui = Engine::Find<GUIModule>();
        gui && gui->CurShowPanelID() != UIPanelID::Invalid &&
        GUIModule::GetPanelPriorByID(gui->CurShowPanelID()) == UIPanelPriorType::PopUp)
        return false;
    for (const Node* node = Fingers::Probe(place).ui; node; node = node->Parent())
        if (Contains(Exits, node->name))
            return true;
    return false;
}

/// What the fingers of a walk ask of one another.
struct Walk {
    /// A finger holds a doll, to take it into the strip once that is open.
    bool wantsStrip = false;
};

/// Taps, or drags to one place after another, and rests in between. On a walk it also leads elsewhere.
class MonkeyFinger {
public:
    MonkeyFinger(int index, Walk* walk) : index(index), walk(walk) {}

    void Act(Stage& stage)
    {
        if (rest-- > 0)
            return;
        if (!Fingers::Get().IsDown(index))
            Press(stage);
        else if (goal)
            Travel(stage);
        else if (legs-- > 0) {
            goal = Goal();
            if (!goal) {
                ++legs;
                rest = HoldSteps;
            }
        } else
            Lift(stage);
    }

    void Lift(Stage& stage)
    {
        stage.Up(index);
        rest = Random::Range(1, 40);
    }

private:
    void Press(Stage& stage)
    {
        // A walk taps the HUD's and the map's buttons more often than their share of the places, so that it gets about.
        std::vector<Vec2> buttons = walk && Chance(0.12f) ? AnsweringUi() : std::vector<Vec2>();
        if (walk && std::exchange(walk->wantsStrip, false) && !StripPlace())
            if (const auto stripSwitch = Target("UITamuInteract/b/btn_switch").Aim())
                buttons = {*stripSwitch};
        const Vec2 place = buttons.empty() ? SomePlace() : Random::Pick(buttons);
        if (!walk && IsExit(place))
            return;
        stage.Down(index, place);
        legs = !buttons.empty() || Chance(0.25f) ? 0 : Random::Range(1, 3);
        speed = Random::Range(12.0f, 90.0f);
        rest = Random::Range(1, Chance(0.2f) ? 60 : 6);
    }

    /// On a walk, a doll is often taken into the strip, and a thing into a doll's hand, so that the doll carries it
    /// elsewhere. None if it waits for another finger to open the strip.
    std::optional<Vec2> Goal() const
    {
        if (walk && IsCarrying(index) && !CarriesDoll(index) && Chance(0.3f))
            if (const std::vector<Vec2> hands = ScenePlaces({"larm_collider", "rarm_collider"}); !hands.empty())
                return Random::Pick(hands);
        if (!walk || !CarriesDoll(index) || !Chance(0.4f))
            return SomePlace();
        const std::optional<Vec2> strip = StripPlace();
        walk->wantsStrip = !strip;
        return strip;
    }

    /// It is what the finger carries that goes to the goal.
    void Travel(Stage& stage)
    {
        const Vec2 from = Fingers::Get().Position(index);
        const Vec2 to = glm::clamp(*goal - CarryOffset(index), Vec2(0), Screen::Size());
        const float distance = glm::distance(from, to);
        stage.Move(index, distance <= speed ? to : from + (to - from) * (speed / distance));
        if (distance <= speed) {
            goal.reset();
            rest = Random::Range(0, Chance(0.2f) ? 40 : 4);
        }
    }

    int index;
    Walk* walk;
    int rest = 0;
    int legs = 0;
    float speed = 0;
    std::optional<Vec2> goal;
};

/// Hears each time that a scene has been entered.
class Arrivals final : public Object {
public:
    Arrivals()
    {
        Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, [this] { arrived = true; });
    }

    bool Take() { return std::exchange(arrived, false); }

private:
    bool arrived = false;
};

void Settle(Stage& stage, std::vector<MonkeyFinger>& fingers)
{
    for (MonkeyFinger& finger : fingers)
        finger.Lift(stage);
    stage.Wait(SettleSeconds);
}

void Play(Stage& stage, float seconds, bool roams)
{
    Soundness soundness;
    Arrivals arrivals;
    Walk walk;
    std::vector<MonkeyFinger> fingers;
    for (int index = 0; index < FingerCount; ++index)
        fingers.emplace_back(index, roams ? &walk : nullptr);

    for (int left = Time::StepsIn(seconds); left > 0; --left) {
        for (MonkeyFinger& finger : fingers)
            finger.Act(stage);
        stage.Step();
        if (left % GlanceSteps == 0)
            soundness.Glance();
        if (arrivals.Take()) {
            Settle(stage, fingers);
            soundness.Check();
        }
    }
    Settle(stage, fingers);
    soundness.Check();
}

}

void Monkey(Stage& stage, float seconds)
{
    Play(stage, seconds, false);
}

void Roam(Stage& stage, float seconds)
{
    Play(stage, seconds, true);
}

}
