#pragma once

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/animation/Animator.h"

namespace confetti {

/// The watering can, and the base of all that pours: it tips while it is held, and acts on whatever its stream meets.
class TamuDraggerGardenSeedBag : public TamuDraggerDecorator {
public:
    using TamuDraggerDecorator::TamuDraggerDecorator;

protected:
    void OnDragStarted() override { amtSeedbag->SetTrigger("pour"); }
    void OnDragMoved(const TamuGesture& gesture) override;
    void OnDragStopped() override { amtSeedbag->SetTrigger("antipour"); }

    /// From its root to where the stream comes down.
    virtual Vec2 ValidateOffset() const { return {-1.5f, -1.8f}; }
    /// The stream meets that collider.
    virtual void TriggerGameEvent(Collider2D* collider);

private:
    const Ref<Animator> amtSeedbag = Need<Animator>();
};

/// Fills the cups that its row lists.
class TamuDraggerTeapot : public TamuDraggerGardenSeedBag {
public:
    using TamuDraggerGardenSeedBag::TamuDraggerGardenSeedBag;

protected:
    void TriggerGameEvent(Collider2D* collider) override;
    /// What it pours, for cups that tell drinks apart.
    virtual int ContentId() const { return 0; }
};

}
