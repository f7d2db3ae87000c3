#pragma once

#include "holders/TamuHolderDecorator.h"

namespace confetti {

/// The plain holder. A doll on its point sits down.
class TamuHolderNormal : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;
};

/// A seat for one. A newcomer pushes the sitter off.
class TamuHolderReplacedOnce : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

    std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const override;
    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

protected:
    void SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node) override;
    virtual void SetRoleAsSitPos(TamuIndex unit) { Dispatch(EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE, unit); }
    virtual void SetRoleAsStandupPos(TamuIndex unit)
    {
        Dispatch(EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE, unit);
    }
};

/// The children of a node, as places for one unit each.
class Slots {
public:
    explicit Slots(const Node* parent);

    bool IsFull() const { return taken.size() >= nodes.size(); }
    /// Gives the unit the free one that is nearest to that point; with none free, it shares the first.
    Node* Take(TamuIndex unit, Vec2 near);
    void Free(TamuIndex unit) { taken.erase(unit); }

private:
    std::vector<Ref<Node>> nodes;
    std::map<TamuIndex, const Node*> taken;
};

/// Puts each unit on the nearest free one of its "points".
class TamuHolderMultiPoint : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

protected:
    virtual void RedirectPlacerPos(TamuPlacerDecoratorBase& placer, const Node& slot);

    Slots slots{Need("points")};
};

/// The same, but a unit also leans as its point does, and none is taken when all points are.
class TamuHolderMacaroon final : public TamuHolderMultiPoint {
public:
    using TamuHolderMultiPoint::TamuHolderMultiPoint;
    std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const override;

private:
    void RedirectPlacerPos(TamuPlacerDecoratorBase& placer, const Node& slot) override;
};

/// Lays each doll down on the nearest free one of its "nodes".
class TamuHolderHotelBed final : public TamuHolderNormal {
public:
    using TamuHolderNormal::TamuHolderNormal;

    std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const override;
    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

private:
    Slots slots{Need("nodes")};
};

}
