/*
 * Moves a unit's root with two independent tweens, one for its way and one for its scale. Fall and
 * Slide both stop the current way first, so a new one replaces the old, and its landed callback is
 * not handed on. Only a fall records a landing point, which RestingSortHeight uses to sort the
 * unit by where it will end up.
 */
#include "interact/UnitMotion.h"

#include "framework/GameConfig.h"
#include "interact/ITamuUnit.h"

#include <algorithm>

namespace confetti {
namespace {

/// A fall with one small bounce, and beside it an even drift sideways.
struct FallPath {
    Vec2 from, to;
    // The times derive from the two points, in order of declaration. With a drop of 10, a fall
    // speed of 20 and a bounce ratio of 0.1, the fall takes 0.5 s, the bounce rises 1 in 0.05 s,
    // and the vertical part ends after 0.6 s.
    float driftTime = std::abs(to.x - from.x) / GameConfig::HORIZONTAL_MOVE_VELOCITY;
    float fallTime = std::abs(to.y - from.y) / GameConfig::VERTIVAL_DROP_VELOCITY;
    float bounceTime = fallTime * GameConfig::VERTIVAL_BOUNCING_RATIO;
    float bounceTop = to.y + std::abs(to.y - from.y) * GameConfig::VERTIVAL_BOUNCING_RATIO;

    float Duration() const { return std::max(driftTime, fallTime + 2 * bounceTime); }

    Vec2 At(float time) const { return {Leg(from.x, to.x, time, driftTime, Ease::Linear), HeightAt(time)}; }

    float HeightAt(float time) const
    {
        if (time < fallTime)
            return Leg(from.y, to.y, time, fallTime, Ease::InQuad);
        if (time < fallTime + bounceTime)
            return Leg(to.y, bounceTop, time - fallTime, bounceTime, Ease::OutQuad);
        return Leg(bounceTop, to.y, time - fallTime - bounceTime, bounceTime, Ease::InQuad);
    }

    static float Leg(float start, float end, float time, float length, Ease ease)
    {
        // A leg of length zero, such as a drift straight down, returns its end here before
        // anything is divided by zero.
        return time >= length ? end : Lerp(start, end, Eased(ease, time / length));
    }
};

}

void UnitMotion::Fall(Vec2 landing, std::function<void()> landed)
{
    Stop();
    const Node* space = unit.TrsTamu()->Parent();
    // The path is that of the drop node, not of the root, hence the offset.
    const Vec3 start = unit.TrsTamu()->Position() + Vec3(unit.DropNodeOffset(), 0);
    localLanding = space->ToLocal({landing, start.z});
    const FallPath path{space->ToLocal(start), *localLanding};

    // A unit that was just let go is still shrinking, which moves its drop node: the fall sees that out.
    const float seconds = std::max(path.Duration(), GameConfig::DRAG_UNIT_SCALE_DURATION);
    // Running from 0 to seconds in that same time with linear easing makes the value the elapsed
    // time. The path does its own easing.
    way = ValueTo(&unit, 0.0f, seconds, seconds, [this, path](float time) {
        Node* root = unit.TrsTamu();
        root->SetXY(Vec2(root->Parent()->ToWorld({path.At(time), 0})) - unit.DropNodeOffset());
    });
    way.SetEase(Ease::Linear);
    if (landed)
        way.OnComplete(std::move(landed));
}

void UnitMotion::Slide(Vec2 localPosition, float seconds, Ease ease)
{
    Stop();
    Node* root = unit.TrsTamu();
    way = LocalMoveTo(&unit, root, {localPosition, root->LocalPosition().z}, seconds).SetEase(ease);
}

void UnitMotion::Stop()
{
    way.Kill();
    localLanding.reset();
}

void UnitMotion::Finish()
{
    // Scaling goes first: the last step of a fall subtracts the drop node's offset, which depends
    // on the size.
    scaling.Complete();
    way.Complete();
}

float UnitMotion::RestingSortHeight() const
{
    // A slide leaves no landing point, so a sliding unit is measured where it is now.
    if (!IsMoving() || !localLanding)
        return unit.TrsSortRoot()->Position().y;
    // From drop node to root to sort node. Landing at height 3 with offsets of -1 and -0.5 puts
    // the root at 4 and the sort node at 3.5.
    return unit.TrsTamu()->Parent()->ToWorld(*localLanding).y - unit.DropNodeOffset().y + unit.SortNodeOffset().y;
}

void UnitMotion::ScaleTo(Vec3 scale, float seconds)
{
    StopScaling();
    // The qualifier is needed because the member of the same name hides the free function.
    scaling = confetti::ScaleTo(&unit, unit.TrsTamu(), scale, seconds);
}

void UnitMotion::SetScale(Vec3 scale)
{
    StopScaling();
    unit.TrsTamu()->SetLocalScale(scale);
}

}
