#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "props/common/DragOutSpawner.h"

namespace confetti {

/// The flower cart. Each bucket is named after the flower that is pulled out of it.
class ReadyroomBouquetArea_CB final : public DragOutSpawner {
public:
    using DragOutSpawner::DragOutSpawner;

private:
    int UnitIdAt(const Node& grip) const override;
};

/// A hanging plant that swings when it is tapped, with the sound that its row names.
class ReadyroomTopPlant_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override;
    Routine Shake();

    Ref<Animator> amtPlant = TrsTamu()->GetInChildren<Animator>();
    RoutineHandle shaking;
};

}
