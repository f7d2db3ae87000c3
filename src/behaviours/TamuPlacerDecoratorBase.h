#pragma once

#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

/// How a holder keeps a unit. The numbers are those of the tables.
namespace HoldType {
inline constexpr int None = -1;
/// Exactly on a node.
inline constexpr int Point = 0;
/// Anywhere within an area.
inline constexpr int Polygon = 2;

/// What the nodes for that type are called, below "holdRoot" and "placeRoot".
constexpr const char* NodeName(int holdType)
{
    return holdType == Point ? "point" : "polygon";
}
}

/// Offers a unit that was let go to the holders under it, from the front to the back. If none takes it, it falls.
class TamuPlacerDecoratorBase : public TamuBehaviourDecoratorBase {
public:
    explicit TamuPlacerDecoratorBase(BehaviourArgs& args);

    TamuHolderDecorator* PlacerHolder() const { return holder; }
    /// The hold type by which its holder keeps it.
    int CurHoldedId() const { return holdType; }
    /// Leaves its old holder, and for a new one also its catcher and the finger. It stops where it is.
    void SetHolder(TamuHolderDecorator* newHolder, int newHoldType = HoldType::None);
    ITamuUnit* Carrier() const override;

    /// The points that must all lie on a holder's trigger for it to be held that way.
    std::vector<Node*> TriggerPoints(int forHoldType) const;
    /// A full balloon, which no holder takes.
    virtual bool IsAfloat() const { return false; }
    /// The node that goes on a seat.
    virtual Node* GetReplaceHolderPlacerNode() const { return TrsSortRoot(); }

    const EPlacerType PlacerType;
    const tamuPlacerBehaviourItem& PlacerBehaviourCfg;

protected:
    /// Finds it a place among the hits, which are in order and are not its own, and tells whether it has one now.
    virtual bool CheckInputCollider(const Hits& hits);
    /// The holder whose trigger that is, if any.
    virtual TamuHolderDecorator* GetHolderFilterCondition(const RaycastHit2D& hit) const;
    /// Tells whether the holder took it.
    bool OfferTo(TamuHolderDecorator& candidate, const RaycastHit2D& hit);

    /// It is being picked up, by a finger or otherwise.
    virtual void OnStartMoveDraggerHandle();
    virtual void OnUnitDragEndHandle(const Ray& ray);
    void Dispose() override { SetHolder(nullptr); }

private:
    void PlacerOrDropCheck(Hits hits);

    Ref<TamuHolderDecorator> holder;
    int holdType = HoldType::None;
};

using TamuPlacerNormal = TamuPlacerDecoratorBase;

}
