#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "props/common/Bulbs.h"

// The small things that answer a tap. None of them is saved.

namespace confetti {

using DoNothing_CB = TamuCustomDecoratorBase;

/// Each tap shows the next of three pictures.
class ClickChangeImg_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    const Ref<SpriteRenderer> spTarget = Need<SpriteRenderer>("target");
    std::size_t curSpInd = 0;
};

/// A figure that idles, and does its turn once when it is tapped. Its row names the two clips, and may give a sound for
/// the start of the turn and one for its end.
class ClickDBAnimState_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override;
    Routine Perform();
    void PlayRowSound(std::size_t index) const;

    const Ref<Armature> dbAnim = TrsTamu()->GetInChildren<Armature>();
    RoutineHandle performing;
};

/// A tap, but no drag, switches its sparkle on or off.
class ClickPlayEffects_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override { psEff->Stop(); }

    const Ref<ParticleSystem> psEff = TrsTamu()->GetInChildren<ParticleSystem>();
};

/// The base of a toy that can also be carried.
class DragClickEventExt_CB : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

protected:
    void AddEvent() override;
    /// A touch that began on it has ended.
    virtual void TriggerStateHandle(bool dragged) = 0;
};

/// A tap, but no drag, shows or hides its "target".
class DragClickShowHide_CB final : public DragClickEventExt_CB {
public:
    using DragClickEventExt_CB::DragClickEventExt_CB;

private:
    void TriggerStateHandle(bool dragged) override;

    const Ref<Node> target = Need("target");
};

/// A tap sets its stars dancing, one after another; the next stops them all.
class CageStars_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override;
    void ClickHandle();
    Routine StartStars();
    void StopStars();

    std::vector<Ref<Animator>> animators;
    bool starState = false;
    RoutineHandle starting;
};

/// A tap on one of its lights switches that one.
class BearStatueCover_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    Bulbs Lights{Need("light")};
};

/// A bunch of balloons. One that is tapped bursts, and grows again. Its row has a digit for the style of each.
class ClickableBalloon_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override;
    Routine BurstAndRegrow(Ref<Collider2D> balloon);

    const Ref<Node> trsBalloons = Need("balloons");
};

/// Turns and scales its unit as its row says, at every entry.
class InitWithTransformData_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void OnSceneLoadedHandle();
};

}
