#pragma once

#include "engine/animation/Animator.h"
#include "holders/TamuHolderAreaDropper.h"
#include "interact/LockHint.h"

namespace confetti {

/// The altar. The wall key unlocks it; from then on a tap raises or lowers it, with all that stands on it. The harp is
/// underneath.
class TamuHolderCathedralFrontTable final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    bool CanBeSelected(const HitPair& current, const HitPairs& triggers) const override;

private:
    std::string HoldRootPath() const override { return "main/holdRoot"; }
    void AddEvent() override;

    void InitLocalState();
    void ShowLock(bool locked);
    void Unlock();
    void RaiseOrLower();
    Routine Raise();
    Routine Lower();

    Ref<Animator> amtMain = Need<Animator>("main");
    Ref<Collider2D> colKeyhole = Need<Collider2D>("main/keyhole");
    Ref<Collider2D> colTable = Need<Collider2D>("main/table");
    Ref<Collider2D> colInstrument = Need<Collider2D>("main/music");
    LockHint hint{this, Need<Animator>("tip")};
};

/// The treasure room's floor. Nothing can be put on it, or dragged off it, while the door is shut.
class TamuHolderWeddingCaseFloor final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

private:
    void AddEvent() override;
    void CathedralDoorStateHandle(bool open);

    bool ifDoorOpened = false;
};

}
