/*
 * Keeps a record per finger and turns raw gestures into touch, drag and click events on units. A
 * touch start picks the units under the finger and stores them; later gestures look that record up
 * and are dropped if the finger is not marked as down. A drag that began on no selectable unit
 * pans the camera instead, as do swipes.
 */
#include "engine/core/Random.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "interact/AbsTamuScene.h"
#include "interact/PlayCamera.h"
#include "interact/TamuInteractManager.h"

#include <algorithm>

// The half of TamuInteractManager that turns fingers into gestures on units.

namespace confetti {

void TamuInteractManager::ListenToFingers()
{
    Gestures& gestures = Gestures::Get();
    gestures.TouchStart.Add(this, &TamuInteractManager::OnTouchStart);
    gestures.DragStart.Add(this, &TamuInteractManager::OnDragStart);
    gestures.Drag.Add(this, &TamuInteractManager::OnDrag);
    gestures.DragEnd.Add(this, &TamuInteractManager::OnDragEnd);
    gestures.TouchUp.Add(this, &TamuInteractManager::OnTouchUp);
    gestures.Swipe.Add(this, [this](const Gesture& finger) {
        if (Follow(finger))
            Pan(finger.deltaPosition.x, false);
    });
    gestures.SwipeEnd.Add(this, [this](const Gesture& finger) {
        if (Follow(finger))
            Pan(finger.deltaPosition.x, true);
    });
    // These deltas arrive without a finger, so there is no record to follow and they go straight
    // to the camera.
    Listen(EGameEvent::SEND_SWIPPING_EVENT, this, [this](Vec2 delta) { Pan(delta.x, false); });
    Listen(EGameEvent::SEND_SWIPE_END_EVENT, this, [this](Vec2 delta) { Pan(delta.x, true); });
}

Hits TamuInteractManager::Raycast(const Ray& ray)
{
    return Physics2D::Raycast(ray, GameConfig::RAYCAST_MAX_NUMBER);
}

HitPairs TamuInteractManager::Pick(Vec2 screenPoint) const
{
    HitPairs owned;
    for (const RaycastHit2D& hit : Raycast(Ray::Through(*camera, screenPoint)))
        if (const ITamuUnit* unit = OwnerOf(hit.collider))
            owned.push_back({unit->UnitIndex(), hit});

    // A second pass is needed because CanBeSelected is given the full list of owned hits, which is
    // complete only now.
    HitPairs selectable;
    for (const HitPair& pair : owned)
        if (FindUnit(pair.key)->CanBeSelected(pair, owned))
            selectable.push_back(pair);
    // Highest priority first. The sort is stable, so hits with priorities 1, 3, 3 come out as 3,
    // 3, 1 with the two equal ones still in raycast order.
    std::ranges::stable_sort(selectable, std::greater(),
                             [this](const HitPair& pair) { return FindUnit(pair.key)->GetSelectPriority(); });
    return selectable;
}

TamuGesture* TamuInteractManager::GestureOf(int finger)
{
    const auto found = GestureDict.find(finger);
    // Records stay in the dictionary after the finger is lifted, so finding one is not enough: it
    // must also be down.
    return found != GestureDict.end() && found->second.down ? &found->second.gesture : nullptr;
}

void TamuInteractManager::SettleScene()
{
    for (auto& [finger, touch] : GestureDict) {
        // The flag is cleared before the event goes out, so a handler that gets back here does not
        // end the same drag twice. With down cleared as well, the finger's own later DragEnd is
        // ignored until it touches anew.
        if (std::exchange(touch.dragging, false))
            DragEndEvent(touch.gesture);
        touch.down = false;
    }
    if (curScene)
        curScene->FinishMotions();
}

void TamuInteractManager::OnTouchStart(const Gesture& finger)
{
    if (!curSceneShowState)
        return;
    PlaySound(Random::Pick(GameConfig::ClickAudioIds));

    // Assigning a fresh record wipes what the finger's previous touch left behind, such as its
    // hits and its Dragged flag.
    Touch& touch = GestureDict[finger.fingerIndex] = {.down = true};
    TamuGesture& gesture = touch.gesture;
    gesture.FingerIndex = finger.fingerIndex;
    gesture.RaycastRes = Pick(finger.position);
    if (!gesture.RaycastRes.empty())
        gesture.FirstCollider = gesture.RaycastRes.front().value.collider;
    gesture.ScreenPos = finger.position - Vec2(0, playCamera->MoveOffset() * playCamera->DragMoveRatio());
    gesture.WorldPos = camera->ScreenToWorld(finger.position);
    TouchStartEvent(gesture);
}

/// Brings a finger's record up to date. Null for a finger that is to be ignored.
TamuInteractManager::Touch* TamuInteractManager::Follow(const Gesture& finger)
{
    TamuGesture* gesture = GestureOf(finger.fingerIndex);
    if (!gesture)
        return nullptr;
    gesture->ScreenPos = finger.position;
    gesture->WorldPos = camera->ScreenToWorld(finger.position);
    return &GestureDict[finger.fingerIndex];
}

void TamuInteractManager::OnDragStart(const Gesture& finger)
{
    if (Touch* touch = Follow(finger)) {
        // The two flags differ in how long they last: dragging is reset when the drag ends, while
        // Dragged stays set here until the next touch, so click handlers can still see that the
        // finger moved.
        touch->dragging = touch->gesture.Dragged = true;
        DragStartEvent(touch->gesture);
    }
}

void TamuInteractManager::OnDrag(const Gesture& finger)
{
    if (Touch* touch = Follow(finger)) {
        DraggingEvent(touch->gesture);
        // The hits are those of the touch start, since Follow does not pick again. A drag that
        // began on empty ground keeps panning even while it crosses a unit.
        if (touch->gesture.RaycastRes.empty())
            Pan(finger.deltaPosition.x, false);
    }
}

void TamuInteractManager::OnDragEnd(const Gesture& finger)
{
    if (Touch* touch = Follow(finger)) {
        touch->dragging = false;
        DragEndEvent(touch->gesture);
        if (touch->gesture.RaycastRes.empty())
            Pan(finger.deltaPosition.x, true);
    }
}

void TamuInteractManager::OnTouchUp(const Gesture& finger)
{
    if (TamuGesture* gesture = GestureOf(finger.fingerIndex)) {
        // DragEnd has to come before this for the same finger, because Follow gives null once down
        // is false. The entry itself is kept, so the gesture pointer stays valid for the click.
        GestureDict[finger.fingerIndex].down = false;
        if (finger.pickedObject)
            ClickEvent(*gesture);
    }
}

void TamuInteractManager::Pan(float deltaX, bool released)
{
    if (curSceneShowState)
        playCamera->MoveCamera(deltaX, released ? PlayCamera::DRAG_OUTOFBORDER_RANGE : 0);
}

}
