#pragma once

#include "interact/LoopSound.h"
#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

/// Lets one finger pick the unit up and carry it. It announces the start, each move and the release; where the unit
/// then goes is for its placer and its dropper.
///
/// Most kinds override only the three hooks: OnDragStarted, OnDragMoved and OnDragStopped.
class TamuDraggerDecorator : public TamuBehaviourDecoratorBase {
public:
    explicit TamuDraggerDecorator(BehaviourArgs& args);

    /// These hear every finger, and act for the one that has hold of this unit.
    virtual void OnBeginDragUnit(TamuGesture& gesture);
    void OnDraggingUnit(TamuGesture& gesture);
    virtual void OnEndDragUnit(TamuGesture& gesture);

    /// Lets it go where it is, whether or not a finger was dragging it: it is offered to what lies along the ray, by
    /// default the one through its drop node.
    void OnDragEndDefault(std::optional<Ray> customRay = {});
    /// Takes it from the finger without letting it go. The caller sees to where it ends up.
    void CutDrag();

    bool IsDragged() const { return dragFinger.has_value(); }
    /// Whether a drag that starts on that collider is one of this unit.
    virtual bool IsGrip(const Collider2D* collider) const { return collider && collider == DragCollider; }
    /// From the finger to its root.
    virtual Vec2 DragOffset() const;
    /// The point by which a release is judged.
    virtual Vec2 GetDragEndValidatePos() const { return TrsDropRoot()->Position(); }

    const EDraggerType DraggerType;
    const tamuDraggerBehaviourItem& DraggerBehaviourCfg;
    const Ref<Collider2D> DragCollider;
    bool CanBeDragged = true;

protected:
    virtual void OnDragStarted() {}
    virtual void OnDragMoved(const TamuGesture&) {}
    /// However it ended: let go, cut, taken by another finger or disposed.
    virtual void OnDragStopped() {}
    /// The sound that loops during a drag, or 0.
    virtual int DragSound() const { return DraggerBehaviourCfg.relatedIntVal; }
    /// How many sorting orders it keeps clear of the rest of the scene.
    virtual int DragOrderMargin() const { return 0; }

    /// Whether that drag may start on it: it has the grip, and is still where the finger came down on it.
    bool CanBeGrabbedBy(const TamuGesture& gesture) const;
    bool IsDraggedBy(const TamuGesture& gesture) const { return dragFinger == gesture.FingerIndex; }
    void OnBeginDragDefault(const TamuGesture& gesture);
    /// What lies at that point of the world in every tenth step, and nothing in the others.
    static Hits Probe(Vec2 point);

    void Dispose() override { StopDrag(); }

private:
    void ForceToBeginDragDraggerHandle(int finger);
    void ForceToDraggingDraggerHandle(Vec2 screenPos, int finger);
    void StopDrag();

    std::optional<int> dragFinger;
    LoopSound dragClip;
};

using TamuDraggerNormal = TamuDraggerDecorator;
using TamuDraggerClothesNew = TamuDraggerDecorator;

}
