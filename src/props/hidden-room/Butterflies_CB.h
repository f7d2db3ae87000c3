#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"

namespace confetti {

/// A tap on its "trigger" lets butterflies out, one every few seconds, until the next tap. Each fades in, flies a
/// curve with a wing beat that no other one in the air has, fades out and rests at its start again.
class Butterflies_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    static constexpr float ALPHA_ANIM_DURATION = 0.6f;
    static constexpr float PATH_ANIM_DURATION = 10;
    /// The pause before the next one leaves, in seconds.
    static constexpr Vec2 RandomGenTime{1, 5};

    bool AnimState() const { return animState.value_or(false); }
    void SetAnimState(bool on);

private:
    struct ButterflyItem {
        Ref<Node> RootNode;
        Ref<Armature> db;
        /// Of the wing beat it flies with; none while it rests.
        std::optional<std::size_t> wing;
    };

    void AddEvent() override;
    void Init() override;
    Routine Generate();
    /// Sends off a resting butterfly with a free wing beat, if there are both.
    void LetOneFly();
    Routine Fly(ButterflyItem& butterfly, std::size_t wing);
    static void Fade(ButterflyItem& butterfly, float alpha) { butterfly.db->SetColor(Color(1, 1, 1, alpha)); }

    const Ref<Node> trsButterfly = Need("butterfly");
    const Ref<Collider2D> colTrigger = Need<Collider2D>("trigger");
    const Ref<ParticleSystem> psEff = Need<ParticleSystem>("eff");
    std::optional<bool> animState;
    /// Its own, so that nothing outlives the unit. The routines that fly them end with it too.
    std::vector<ButterflyItem> AllButterflies;
};

}
