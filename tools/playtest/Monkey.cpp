#include "Monkey.h"

#include "Soundness.h"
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
#include "framework/panels/GUIModule.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"

#include <glm/common.hpp>

namespace confetti::playtest {
namespace {

constexpr int FingerCount = 3;
constexpr int GlanceSteps = 10;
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

/// A point of the screen in each collider of the scene that shows there, and in each part of the UI that answers.
std::vector<Vec2> LikelyPlaces()
{
    std::vector<Vec2> places;
    if (ShownScene())
        for (const Collider2D* collider : ShownScene()->TamuScene()->GetAllInChildren<Collider2D>())
            if (collider->IsRunning())
                places.push_back(Interact().TamuCam().WorldToScreen(Within(collider->Bounds())));
    std::erase_if(places, [](Vec2 place) { return Fingers::Probe(place).ui; });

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

Vec2 SomePlace()
{
    const std::vector<Vec2> likely = Chance(0.85f) ? LikelyPlaces() : std::vector<Vec2>();
    return likely.empty() ? Within(WholeScreen()) : Random::Pick(likely);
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

/// Taps, or drags to one place after another, and rests in between.
class MonkeyFinger {
public:
    explicit MonkeyFinger(int index) : index(index) {}

    void Act(Stage& stage)
    {
        if (rest-- > 0)
            return;
        if (!Fingers::Get().IsDown(index))
            Press(stage);
        else if (goal)
            Travel(stage);
        else if (legs-- > 0)
            goal = SomePlace();
        else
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
        const Vec2 place = SomePlace();
        if (IsExit(place))
            return;
        stage.Down(index, place);
        legs = Chance(0.25f) ? 0 : Random::Range(1, 3);
        speed = Random::Range(12.0f, 90.0f);
        rest = Random::Range(1, Chance(0.2f) ? 60 : 6);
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
    int rest = 0;
    int legs = 0;
    float speed = 0;
    std::optional<Vec2> goal;
};

}

void Monkey(Stage& stage, float seconds)
{
    Soundness soundness;
    std::vector<MonkeyFinger> fingers;
    for (int index = 0; index < FingerCount; ++index)
        fingers.emplace_back(index);

    for (int left = Time::StepsIn(seconds); left > 0; --left) {
        for (MonkeyFinger& finger : fingers)
            finger.Act(stage);
        stage.Step();
        if (left % GlanceSteps == 0)
            soundness.Glance();
    }
    for (MonkeyFinger& finger : fingers)
        finger.Lift(stage);
    stage.Wait(SettleSeconds);
    soundness.Check();
}

}
