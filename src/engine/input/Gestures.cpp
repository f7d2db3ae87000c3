/*
 * Turns the touches handed over by Fingers into drags or swipes. Press records whether a collider
 * was hit, Report starts the travel once the threshold is reached, and Lift closes what was
 * started before it raises TouchUp.
 */
#include "engine/input/Gestures.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace confetti {

Gestures& Gestures::Get()
{
    return Engine::System<Gestures>();
}

void Gestures::SetCamera(Camera* picking)
{
    camera = picking;
}

std::vector<RaycastHit2D> Gestures::Pick(Vec2 position) const
{
    return camera ? Physics2D::Raycast(Ray::Through(*camera, position)) : std::vector<RaycastHit2D>();
}

void Gestures::Press(int finger, Vec2 position)
{
    const auto hits = Pick(position);
    Touch& touch = touches[finger] = {Gesture(), !hits.empty(), false};
    touch.gesture.fingerIndex = finger;
    touch.gesture.position = touch.gesture.startPosition = position;
    if (touch.onCollider)
        touch.gesture.pickedObject = hits.front().collider->GetNode();
    TouchStart(touch.gesture);
}

void Gestures::Report(int finger, Vec2 position)
{
    auto& [gesture, onCollider, travelling] = touches[finger];
    gesture.deltaPosition = position - std::exchange(gesture.position, position);
    // Distance counts from the start, not along the way: a touch from (0, 0) to (6, 8) is 10 away
    // and begins to travel. The first Drag or Swipe follows in the same step.
    if (!travelling && glm::distance(position, gesture.startPosition) >= DragThreshold) {
        travelling = true;
        (onCollider ? DragStart : SwipeStart)(gesture);
    }
    if (travelling)
        (onCollider ? Drag : Swipe)(gesture);
}

void Gestures::Lift(int finger, bool cancelled)
{
    auto& [gesture, onCollider, travelling] = touches[finger];
    gesture.cancelled = cancelled;
    // A cancelled touch must not end with the speed of a flick.
    if (cancelled)
        gesture.deltaPosition = Vec2(0);
    if (travelling)
        (onCollider ? DragEnd : SwipeEnd)(gesture);
    TouchUp(gesture);
}

}
