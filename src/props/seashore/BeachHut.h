#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Armature.h"

namespace confetti {

/// The hut's door. A tap opens it on whoever is inside, and the next plays the opening backwards.
class SeashoreDoor_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override;

    void OnClickHandle();
    void OnAnimationEventHandler(const std::string& clip);

    const Ref<Armature> dbDoor = Need<Armature>("door");
    const Ref<Node> goOn = Need("on"), goOff = Need("off");
    bool isOpen = false;
};

/// A ship's wheel that turns with the finger, and stays where it is left.
class SeashoreWheel_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void OnBeginDragHandle(const TamuGesture& gesture);
    void OnDraggingHandle(const TamuGesture& gesture);
    /// From the hub to the finger, in degrees.
    float Bearing(const TamuGesture& gesture) const;

    const Ref<Node> target = Need("1");
    /// How far the wheel is turned beyond the finger's bearing.
    float lead = 0;
};

}
