/*
 * Builds tweens of a rectangle's anchored position, either whole or along one axis by way of a
 * getter and setter pair.
 */
#include "engine/ui/RectTweens.h"

namespace confetti {
namespace {

Tween AnchoredMoveAlong(int axis, const Object* owner, RectTransform* rect, float to, float seconds)
{
    const auto get = [axis](const RectTransform& moved) { return moved.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& moved, float value) {
        // The whole position is read again at every set, so the other axis keeps the value it has
        // at that moment, not the one it had when the tween began.
        Vec2 position = moved.AnchoredPosition();
        position[axis] = value;
        moved.SetAnchoredPosition(position);
    };
    return PropertyTo(owner, rect, get, set, to, seconds);
}

}

Tween AnchoredMoveTo(const Object* owner, RectTransform* rect, Vec2 position, float seconds)
{
    return PropertyTo(owner, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                      seconds);
}

Tween AnchoredMoveXTo(const Object* owner, RectTransform* rect, float x, float seconds)
{
    return AnchoredMoveAlong(0, owner, rect, x, seconds);
}

Tween AnchoredMoveYTo(const Object* owner, RectTransform* rect, float y, float seconds)
{
    return AnchoredMoveAlong(1, owner, rect, y, seconds);
}

}
