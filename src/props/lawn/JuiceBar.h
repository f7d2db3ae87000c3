#pragma once

#include "behaviours/Containers.h"
#include "behaviours/Pourers.h"
#include "engine/animation/ParticleSystem.h"
#include "holders/TamuHolderDecorator.h"

// Fruit goes into the mixer, the mixer fills the jug, and the jug fills the glasses.

namespace confetti {

/// Turns a fruit into juice, and passes that on if the jug stands on it.
class TamuHolderFruitMixer final : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

private:
    void AddEvent() override;
    void Init() override;
    Routine Mix(int fruitId);

    const Ref<SpriteRenderer> spJuice = Need<SpriteRenderer>("juice");
    RoutineHandle mixing;
};

/// The mixer's jug. It never runs dry, and has orange juice again whenever a scene is entered.
class TamuDraggerMixerCup final : public TamuDraggerTeapot {
public:
    using TamuDraggerTeapot::TamuDraggerTeapot;

private:
    void AddEvent() override;
    Vec2 ValidateOffset() const override { return {-0.75f, -0.9f}; }
    int ContentId() const override { return curFruitId; }
    void SetCurFruitId(int fruitId);

    const Ref<SpriteRenderer> spImg = Need<SpriteRenderer>("img");
    const Ref<ParticleSystem> stream = Need<ParticleSystem>("feiliao");
    int curFruitId = Fruit::Orange;
};

/// The base of what is used up as soon as it is carried over one particular unit of its scene.
class TamuDraggerFirePowder : public TamuDraggerDecorator {
public:
    using TamuDraggerDecorator::TamuDraggerDecorator;

protected:
    virtual int TargetUnitId() const = 0;
    /// It is over that unit, and the finger no longer has it.
    virtual void TriggerEvent() = 0;

private:
    void OnDragMoved(const TamuGesture& gesture) override;
};

/// A fruit. It goes into the mixer, and another appears on its shelf.
class TamuDraggerFruitMixerIngredient final : public TamuDraggerFirePowder {
public:
    using TamuDraggerFirePowder::TamuDraggerFirePowder;

private:
    static constexpr int MixerId = 12057;

    int TargetUnitId() const override { return MixerId; }
    void TriggerEvent() override;
};

}
