#pragma once

#include "engine/animation/Armature.h"
#include "engine/animation/Tween.h"
#include "holders/SeatHolders.h"
#include "holders/TamuHolderAreaDropper.h"
#include "interact/LoopSound.h"

namespace confetti {

/// The grill. What is put on it smokes and browns, and it sizzles until the last thing is taken off.
class TamuHolderBarbecue final : public TamuHolderNormal {
public:
    using TamuHolderNormal::TamuHolderNormal;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;
    void StateReset() override;

private:
    LoopSound foodClip;
};

/// The pump. Each tap is one stroke, which charges the balloon on its nozzle.
class TamuHolderBalloonCharger final : public TamuHolderNormal {
public:
    using TamuHolderNormal::TamuHolderNormal;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

private:
    void AddEvent() override { OnOwnTap(colCharger, &TamuHolderBalloonCharger::OnClickHandle); }
    void Init() override;
    void OnClickHandle();

    const Ref<Armature> dbCharger = TrsTamu()->GetInChildren<Armature>();
    const Ref<Collider2D> colCharger = Need<Collider2D>("trigger");
};

/// The units that a holder keeps rising and sinking where they are.
class Bobbers {
public:
    /// It rests for that many seconds after each rise and fall.
    void Start(const ITamuUnit& unit, float pause = 0);
    void Stop(TamuIndex unit);
    void StopAll();

private:
    std::map<TamuIndex, Tween> TweenerDict;
};

/// Water. What falls into it splashes, and then bobs.
class TamuHolderSeaFloat final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

private:
    void DropOverHandle(TamuPlacerDecoratorBase& placer) override;

    Bobbers bobbers;
};

/// A stretch of sky, in which things stay where they are let go. They bob until the scene is left.
class TamuHolderSkyFloating final : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;
    void StateReset() override;

private:
    void SetDefaultPlacer(TamuPlacerDecoratorBase& placer, int holdType) override;

    Bobbers bobbers;
};

}
