#pragma once

#include "holders/TamuHolderDecorator.h"

namespace confetti {

/// What is inside the gifts. A wrapped unit is hidden, and in no scene.
class GiftStash {
public:
    static GiftStash& Instance();

    void Wrap(TamuIndex gift, ITamuUnit& content);
    /// Forgets what is in that gift and gives it, still hidden. Null for an empty one.
    ITamuUnit* TakeOut(TamuIndex gift);

    /// The unit that has just come out of a gift, while it is being put down. It is not wrapped again.
    std::optional<TamuIndex> unwrapped;

private:
    std::map<TamuIndex, TamuIndex> StashUnitDict;
};

/// The wrapping paper: what is put on it becomes a gift box.
class TamuHolderGiftArea final : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;

private:
    void SetDefaultPlacer(TamuPlacerDecoratorBase& placer, int holdType) override;
    void SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node) override;

    /// Gives the box; or the unit itself, if no box could be made.
    TamuPlacerDecoratorBase& Wrap(TamuPlacerDecoratorBase& content);
};

}
