#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"

// The way to the hotel's diamond.

namespace confetti {

/// The painting, which twinkles until it is first touched. It swings open once in a run, and the button behind it
/// sends the balloon.
class HotelWallPaint_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    void StateReset() override;

private:
    enum class EPaintState { idle, show, shown, hide };

    void AddEvent() override;
    void Init() override { ChangePaintState(EPaintState::idle); }

    void OnSceneLoadedHandle();
    void StopTwinkling();
    Routine Open();
    void PressButton();
    void ChangePaintState(EPaintState state);

    Ref<Animator> amtDoor = Need<Animator>();
    Ref<Collider2D> colDoor = Need<Collider2D>("door"), colButton = Need<Collider2D>("button");
    Ref<ParticleSystem> psFlare = TrsTamu()->GetInChildren<ParticleSystem>();
    EPaintState paintState = EPaintState::idle;
    bool hasOpened = false;
};

/// Floats out of the painting and offers the diamond. Once that is taken it stays, in later runs too.
class HotelBalloon_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void OnSceneLoadedHandle();
    Routine Arrive();
    void GiveDiamond();

    Ref<Armature> dbAnim = Need<Armature>("balloon");
    Ref<Collider2D> colTrigger = Need<Collider2D>("diamond");
};

}
