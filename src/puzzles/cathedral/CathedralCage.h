#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/ParticleSystem.h"
#include "props/common/DragOutSpawner.h"

// The goal of the whole game: a cage that six diamonds open, and the prizes inside it.

namespace confetti {

/// The bars, with a socket for each diamond. When the last is set they rise out of sight, and never come back.
class CathedralCageCover_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;

    void OnSceneLoadedHandle();
    void TriggerDiamond(int diamond);
    void ShowDiamond(int diamond);
    Collider2D* Keyhole(int diamond) const;
    Routine Open();
};

/// The back of the cage, which is a unit of its own so that the prizes can stand in front of it. It goes where the bars
/// go.
class CathedralCageBase_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    Routine Follow(Ref<Node> cover);
};

/// The stand with the crown and the gown. Once the cage is open, each can be dragged off it once in a run.
class CathedralCageShelf_CB final : public DragOutSpawner {
public:
    using DragOutSpawner::DragOutSpawner;

    void ReOrder(int baseOrder, bool ifSaveOrder) override;

private:
    int UnitIdAt(const Node& grip) const override;
    void OnHandedOut(Node& grip, ITamuUnit& prize) override;
};

/// The picture of a bouquet in the cage, which becomes a real one when the cage opens.
class CathderalCageBouquet_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void CagePuzzleSolvedHandle();

    Ref<Node> trsBouquet = Need("bouquet");
};

/// The confetti that falls when the cage opens.
class CathedralScreenEff_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override { psEff->Stop(); }
    Routine Celebrate();

    Ref<ParticleSystem> psEff = TrsTamu()->GetInChildren<ParticleSystem>();
};

/// In this run or an earlier one.
inline bool IsCageOpen()
{
    return Puzzles().IsDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
}

}
