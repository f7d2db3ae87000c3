#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "holders/TamuHolderAreaDropper.h"

namespace confetti {

/// The dressing table's mirror. A tap shows or hides the print of a bear, in the pose that the statue must strike.
class MakeupTableBearPrint_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

private:
    void AddEvent() override;
    void Init() override { ShowPrint(false); }

    void ShowPrint(bool show);

    const Ref<Node> goBearPrint = Need("bearprint");
    const Ref<Collider2D> colMirror = Need<Collider2D>("mirror");
    const Ref<ParticleSystem> psFlare = Need<ParticleSystem>("flare");
};

/// The dancing bear. Each tap brings its next pose. In the mirror's pose, while the mirror shows it, it rises for good.
class MakeupBearStatue_CB final : public TamuCustomDecoratorBase {
public:
    enum class EBearState { idle, move };

    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    EBearState BearState() const { return bearState; }

    /// The part that rises.
    const Ref<Node> trsMain = Need("main");

private:
    void AddEvent() override;
    void Init() override;

    void StrikeNextPose();
    void RiseIfPosed();
    Routine Rise();

    const Ref<Armature> dbBear = TrsTamu()->GetInChildren<Armature>();
    const Ref<Animator> amtBear = Need<Animator>();
    EBearState bearState = EBearState::idle;
    std::size_t index = 0;
    std::string_view curDbAnim;
    bool ifCurAnimFinish = false;
    /// The mirror shows the print.
    bool ifTriggered = false;
};

/// The cushion under the bear, with the diamond on it. It comes out of the pedestal as the bear rises.
class TamuHolderBearStatueArea final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

private:
    void AddEvent() override;

    void FindStatue();
    void FollowStatue();

    const Ref<Collider2D> colDiamond = Need<Collider2D>("diamond");
    Ref<MakeupBearStatue_CB> statueIns;
    Vec3 offsetFromStatue{0};
};

}
