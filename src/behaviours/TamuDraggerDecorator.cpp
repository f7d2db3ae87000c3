/*
 * Moves a unit with the finger that holds it, from grab to drop. Drag events are shared by the
 * draggers, so each handler first checks that the gesture is its own. dragFinger tells who holds
 * the unit: OnBeginDragDefault sets it and StopDrag clears it. A drag ends either in
 * OnDragEndDefault, which reports a drop, or in CutDrag, which does not. Subclasses add to this
 * through OnDragStarted, OnDragMoved and OnDragStopped.
 */
#include "behaviours/TamuDraggerDecorator.h"

#include "config/DataManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/GameConfig.h"
#include "interact/AbsTamuScene.h"
#include "interact/PlayCamera.h"
#include "interact/UnitMotion.h"
#include "interact/views/AbsTamuView.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int Validate_Rate = 10;

}

TamuDraggerDecorator::TamuDraggerDecorator(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), DraggerType(TypeOf<EDraggerType>(BehaviourId)),
      DraggerBehaviourCfg(RowOrEmpty(DataManager::Instance().GetTamuDraggerBehaviourItemByID(BehaviourId))),
      DragCollider(TrsTamu()->Find<Collider2D>(DraggerBehaviourCfg.DragColliderNode))
{
    Interact().DragStartEvent.Add(this, &TamuDraggerDecorator::OnBeginDragUnit);
    Interact().DraggingEvent.Add(this, &TamuDraggerDecorator::OnDraggingUnit);
    Interact().DragEndEvent.Add(this, &TamuDraggerDecorator::OnEndDragUnit);

    OnOwn(EGameEvent::START_MOVE_DRAGGER, &TamuDraggerDecorator::CutDrag);
    OnOwn(EGameEvent::UPDATE_DRAGGER_VALID_STATE, [this](bool allowed) { CanBeDragged = allowed; });
    OnOwn(EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT, [this] { Motion().StopScaling(); });
    OnOwn(EGameEvent::FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER, &TamuDraggerDecorator::ForceToBeginDragDraggerHandle);
    OnOwn(EGameEvent::FORCE_TO_DRAGGING_TARGET_DRAGGER, &TamuDraggerDecorator::ForceToDraggingDraggerHandle);
    OnOwn(EGameEvent::FORCE_TO_END_DRAG_TARGET_DRAGGER, [this](int finger) {
        // Another finger's end must not drop the unit.
        if (dragFinger == finger)
            OnDragEndDefault();
    });
}

Vec2 TamuDraggerDecorator::DragOffset() const
{
    return GameConfig::COMMON_ITEM_DRAG_OFFSET;
}

bool TamuDraggerDecorator::CanBeGrabbedBy(const TamuGesture& gesture) const
{
    // Between its touch and its drag another finger may have had it worn, wrapped or eaten.
    return IsGrip(gesture.FirstCollider) && CanBeDragged && IsInShownScene() && TrsTamu()->ActiveInHierarchy() &&
           TrsTamu()->LocalScale().x != 0;
}

void TamuDraggerDecorator::OnBeginDragUnit(TamuGesture& gesture)
{
    if (CanBeGrabbedBy(gesture))
        OnBeginDragDefault(gesture);
}

void TamuDraggerDecorator::OnBeginDragDefault(const TamuGesture& gesture)
{
    // A repeated start by the same finger is ignored, while one by another finger takes the unit
    // over.
    if (!CanBeDragged || !IsInShownScene() || IsDraggedBy(gesture))
        return;
    SetLatestGestureFingerIndex(gesture.FingerIndex);
    // This also takes it from any other finger.
    Dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
    // Set only after the dispatch above: CutDrag hears that event too, and would end the new drag
    // at once.
    dragFinger = gesture.FingerIndex;
    dragClip.Start(DragSound());

    UnitInScene()->Raise(*this, DragOrderMargin());
    UnitView().ShowOnSceneLayer();
    UnitView().SetMasked(false);
    LoadUnitBaseData();
    Motion().ScaleTo(DefaultScale() * GameConfig::DRAG_UNIT_SCALE_RATIO, GameConfig::DRAG_UNIT_SCALE_DURATION);
    OnDragStarted();
}

void TamuDraggerDecorator::OnDraggingUnit(TamuGesture& gesture)
{
    // While CanBeDragged is false the unit stays put but is still held, so it follows again once
    // dragging is allowed.
    if (!IsDraggedBy(gesture) || !CanBeDragged)
        return;
    // Scrolled first, so that the world point below is worked out after any move of the camera.
    Interact().CameraRig().ScrollAtBorder(gesture.ScreenPos.x);
    TrsTamu()->SetXY(Interact().TamuCam().ScreenToWorld(gesture.ScreenPos) + DragOffset());
    Dispatch(EGameEvent::DRAGGER_MOVING, UnitIndex());
    OnDragMoved(gesture);
}

void TamuDraggerDecorator::OnEndDragUnit(TamuGesture& gesture)
{
    if (IsDraggedBy(gesture))
        OnDragEndDefault();
}

void TamuDraggerDecorator::OnDragEndDefault(std::optional<Ray> customRay)
{
    // Done before the dispatch, so that those who hear DRAGGER_MOVE_END find the unit no longer
    // held.
    StopDrag();
    Motion().ScaleTo(DefaultScale(), GameConfig::DRAG_UNIT_SCALE_DURATION);
    Dispatch(EGameEvent::DRAGGER_MOVE_END, {UnitIndex(), customRay.value_or(Ray{GetDragEndValidatePos()})});
}

void TamuDraggerDecorator::CutDrag()
{
    // START_MOVE_DRAGGER also comes for units that nobody holds, as at the start of each drag, and
    // their scale must not be touched then.
    if (!IsDragged())
        return;
    StopDrag();
    Motion().SetScale(DefaultScale());
}

void TamuDraggerDecorator::StopDrag()
{
    // Clears the finger before the rest, so a second call, even one made from OnDragStopped, does
    // nothing.
    if (!std::exchange(dragFinger, std::nullopt))
        return;
    dragClip.Stop();
    if (UnitInScene())
        UnitInScene()->Lower(UnitIndex());
    OnDragStopped();
}

Hits TamuDraggerDecorator::Probe(Vec2 point)
{
    // Casts on frames that divide by ten: frame 20 does, 21 to 29 return no hits. An empty result
    // therefore does not prove that nothing is there.
    return Time::Frame() % Validate_Rate == 0 ? TamuInteractManager::Raycast({point}) : Hits();
}

void TamuDraggerDecorator::ForceToBeginDragDraggerHandle(int finger)
{
    TamuGesture* gesture = Interact().GestureOf(finger);
    if (!gesture)
        return;
    // Makes the touch look as if it had begun on this unit, for whatever reads the gesture later.
    gesture->FirstCollider = DragCollider;
    HitPairs& hits = gesture->RaycastRes;
    // Moves this unit's hit to the front and keeps the order of the rest: a, b, own, c becomes
    // own, a, b, c. If it is not among the hits, they stay as they are.
    if (const auto own = std::ranges::find(hits, UnitIndex(), &HitPair::key); own != hits.end())
        std::rotate(hits.begin(), own, own + 1);
    // Skips CanBeGrabbedBy, but the unit must still be draggable and in the shown scene.
    OnBeginDragDefault(*gesture);
}

void TamuDraggerDecorator::ForceToDraggingDraggerHandle(Vec2 screenPos, int finger)
{
    if (TamuGesture* gesture = Interact().GestureOf(finger)) {
        gesture->ScreenPos = screenPos;
        OnDraggingUnit(*gesture);
    }
}

}
