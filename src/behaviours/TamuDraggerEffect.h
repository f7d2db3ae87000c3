#pragma once

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/animation/ParticleSystem.h"

namespace confetti {

/// A thing that bubbles or sparkles for as long as a finger carries it.
class TamuDraggerEffect final : public TamuDraggerDecorator {
public:
    using TamuDraggerDecorator::TamuDraggerDecorator;

private:
    void Init() override { psEff->Stop(); }
    void OnDragStarted() override { psEff->Play(); }
    void OnDragStopped() override { psEff->Stop(); }

    const Ref<ParticleSystem> psEff = TrsTamu()->GetInChildren<ParticleSystem>();
};

}
