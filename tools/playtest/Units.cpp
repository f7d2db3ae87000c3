/*
 * Answers which unit a word, a point of the screen or a finger stands for, and scrolls the scene
 * by swiping it as a hand would. The lookups read the live state of the game at each call and keep
 * nothing between calls. SwipeTo alone acts on the game, through a finger that is free, so another
 * finger can go on holding something meanwhile.
 */
#include "Units.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/core/Screen.h"
#include "engine/input/Fingers.h"
#include "engine/render/Camera.h"
#include "framework/Extensions.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"
#include "interact/PlayCamera.h"

namespace confetti::playtest {
namespace {

TamuDraggerDecorator* CarriedBy(int finger)
{
    if (ShownScene())
        for (TamuDraggerDecorator* dragger : ShownScene()->SceneUnitDict.All<TamuDraggerDecorator>())
            if (dragger->IsDragged() && dragger->LatestGestureFingerIndex() == finger)
                return dragger;
    return nullptr;
}

/// Bare wall or floor, as far towards that side as there is any.
Vec2 BarePlace(bool onTheRight)
{
    // The outer loop goes inwards from the side, so a column nearer to it wins at whatever height
    // it is bare. On a screen 1920 wide the search starts at x 288, or at 1632 on the right.
    for (float across = 0.15f; across < 0.8f; across += 0.03f)
        for (float up = 0.75f; up > 0.05f; up -= 0.05f) {
            const Vec2 place = Screen::Size() * Vec2(onTheRight ? 1 - across : across, up);
            if (!Fingers::Probe(place).ui && Interact().Pick(place).empty())
                return place;
        }
    throw Failure("expected bare wall or floor to swipe on, found none");
}

}

AbsTamuScene* ShownScene()
{
    const auto* manager = Engine::Find<TamuInteractManager>();
    return manager ? manager->CurScene() : nullptr;
}

ITamuUnit* FindUnit(const std::string& word)
{
    if (!ShownScene())
        return nullptr;
    const std::size_t bracket = word.find('[');
    const std::string name = word.substr(0, bracket);
    int skip = bracket == word.npos ? 0 : std::atoi(word.c_str() + bracket + 1);

    std::vector<ITamuUnit*> units = Interact().AllUnits();
    // Stable, so that within either group the units keep their order, and an index such as "[1]"
    // counts in it.
    std::ranges::stable_partition(units, [](const ITamuUnit* unit) { return unit->UnitInScene() == ShownScene(); });
    for (ITamuUnit* unit : units) {
        const bool answers = name == std::to_string(unit->UnitId()) || name == unit->TamuUnitCfg().unitName ||
                             Contains(ClassesOf(*unit), name);
        if (answers && skip-- == 0)
            return unit;
    }
    return nullptr;
}

std::vector<std::string> ClassesOf(const ITamuUnit& unit)
{
    std::vector<std::string> names;
    // The layer without a Decorator ends the walk and is not listed, so the cast is made only on
    // layers that wrap another. Putting each name in front turns the order round to innermost
    // first.
    for (ITamuUnit* layer = &unit.Outermost(); layer->Decorator(); layer = layer->Decorator())
        names.emplace(names.begin(), static_cast<TamuBehaviourDecoratorBase*>(layer)->ClassName);
    return names;
}

const ITamuUnit* UnitTakenAt(Vec2 screenPoint)
{
    const HitPairs hits = Interact().Pick(screenPoint);
    const ITamuUnit* front = hits.empty() ? nullptr : Interact().FindUnit(hits.front().key);
    // The hat wins even if the doll is in front of it, but only where the point hits the hat too;
    // elsewhere the doll is taken.
    if (const auto* role = front ? front->As<TamuHolderRoleNew>() : nullptr; role && role->Headwear)
        for (const HitPair& hit : hits)
            if (hit.key == role->Headwear->UnitIndex())
                return &role->Headwear->Outermost();
    return front;
}

Vec2 CarryOffset(int finger)
{
    const TamuDraggerDecorator* carried = CarriedBy(finger);
    if (!carried)
        return Vec2(0);
    const Vec2 offset = carried->DragOffset() + carried->GetDragEndValidatePos() - Vec2(carried->TrsTamu()->Position());
    return offset * Interact().CameraRig().DragMoveRatio();
}

bool IsCarrying(int finger)
{
    return CarriedBy(finger);
}

bool CarriesDoll(int finger)
{
    const TamuDraggerDecorator* carried = CarriedBy(finger);
    return carried && carried->As<TamuHolderRoleNew>();
}

void SwipeTo(Stage& stage, float worldX)
{
    constexpr float CloseEnough = 0.5f, FastestPixels = 30, PixelsPerUnitToGo = 5;
    const Vec2 range = Interact().CameraRig().CameraAdaptRealRange();
    // At most half the range, so the two limits cannot cross. With a range of -10 to 10 and a
    // margin of 2, a wish for 15 becomes 8.
    const float margin = std::min(PlayCamera::DRAG_OUTOFBORDER_RANGE, (range.y - range.x) / 2);
    const float goal = std::clamp(worldX, range.x + margin, std::max(range.x + margin, range.y - margin));
    const auto toGo = [goal] { return goal - Interact().TamuCam().GetNode()->Position().x; };

    for (int swipes = 0; swipes < 10 && std::abs(toGo()) > CloseEnough; ++swipes) {
        const int finger = stage.FreeFinger();
        Vec2 place = BarePlace(toGo() > 0);
        stage.Down(finger, place);
        stage.Step();
        while (std::abs(toGo()) > CloseEnough / 10 &&
               Between(place.x, FastestPixels, Screen::Width() - FastestPixels)) {
            // The finger goes against the camera, 5 pixels for each unit left: 2 units make 10
            // pixels, 10 units are held to 30. The loop's bounds leave room for one such move
            // before the screen's edge.
            place.x -= std::clamp(toGo() * PixelsPerUnitToGo, -FastestPixels, FastestPixels);
            stage.Move(finger, place);
            stage.Step();
        }
        stage.Step(3);
        stage.Up(finger);
        stage.Wait(0.6f);
    }
}

}
