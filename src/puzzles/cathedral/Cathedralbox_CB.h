#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"

namespace confetti {

/// The cathedral's instrument box. One tap opens it; the next sends what is inside to the bag.
class Cathedralbox_CB : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

protected:
    enum class EBoxState { idle, open, opened };

    /// The piece that is inside.
    virtual int TargetCollectedId() const { return Piece::HandDrum; }
    /// Whether it answers taps; a box with a lock says no until it is unlocked.
    virtual bool ClickCheckValidate() const { return true; }

    void AddEvent() override;
    virtual void OnSceneLoadedHandle();
    virtual void OnClickHandle(const TamuGesture& gesture);

    EBoxState BoxState() const { return boxState; }
    Routine Open();

private:
    void ChangeBoxState(EBoxState newState);

    Ref<Animator> amt_box = Need<Animator>("base");
    Ref<Node> goInstrument = Need("base/target");
    Ref<Collider2D> colbg = Need<Collider2D>("base/back_door");
    EBoxState boxState = EBoxState::idle;
};

}
