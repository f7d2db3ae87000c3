#pragma once

#include "holders/TamuHolderDecorator.h"

namespace confetti {

/// A plate that can be carried with what is on it. It takes food, or another plate and then nothing more.
class TamuHolderFoodPlate final : public TamuHolderDecorator {
public:
    using TamuHolderDecorator::TamuHolderDecorator;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;
    bool GetHolderFilterCondition(const RaycastHit2D& hit) const override;
    std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const override;
    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

private:
    const Ref<Node> trsPlateRoot = Need("plateroot");
    const Ref<Collider2D> collider = Need<Collider2D>("collider");
    bool ifSetPlate = false;
};

/// A dish that stays where it is, and takes only food.
class TamuHolderRoundPlate final : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;
    std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const override;
};

/// The place for that dish's cover. The dish and its food are hidden while the cover is on.
class TamuHolderRoundPlateCover final : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

private:
    void AddEvent() override;
    void ShowRoundPlate(bool show) const;

    Ref<ITamuUnit> roundPlateHolder;
};

}
