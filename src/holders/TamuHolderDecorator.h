#pragma once

#include "behaviours/TamuPlacerDecoratorBase.h"
#include "interact/UnitDict.h"

namespace confetti {

/// Lets a unit take others: a seat takes a doll, a plate takes food. It never looks for them. A placer that is let go
/// asks it three things in turn: is this your trigger, would you take me, then take me.
///
/// Its default contents are made last, after the subclass's members, AddEvent and Init.
class TamuHolderDecorator : public TamuBehaviourDecoratorBase {
public:
    explicit TamuHolderDecorator(BehaviourArgs& args);
    void SetUp() override;

    virtual bool GetHolderFilterCondition(const RaycastHit2D& hit) const { return IsTrigger(hit.collider); }
    /// The hold type by which it would take that unit, if it would.
    virtual std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const;
    /// Takes it without asking, and gives the hold node; or null, with nothing done, if it has none for that type. The
    /// hit is empty when no finger brought it. The caller has the scene lay this again.
    virtual Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType);
    /// A unit has left, however it did: picked up, pushed off, rolled back or disposed. An override calls its base
    /// first. To make one leave, call its placer's SetHolder.
    virtual void RemovePlacer(TamuPlacerDecoratorBase& placer);

    void ReOrder(int baseOrder, bool ifSaveOrder) override;

    /// Where something that falls onto it at that point comes to rest: here, no further out than its trigger.
    virtual Vec2 GetDropPoint(Vec2 origin) const;

    bool IsTrigger(const Collider2D* collider) const;
    const std::vector<Ref<Collider2D>>& TriggerColliders() const { return triggerColliders; }
    /// All that it holds hangs below this.
    Node* HoldRoot() const { return holdRoot; }
    /// Null for a type that it does not offer.
    Node* HoldNode(int holdType) const;

    const EHolderType HolderType;
    const tamuHolderBehaviourItem& HolderBehaviourCfg;

protected:
    virtual std::string HoldRootPath() const { return "holdRoot"; }
    /// Finds the hold nodes and the trigger.
    virtual void InitHoldNodes();
    virtual void InitDefaultHoldedPlacers();
    /// Seats one of its default contents, at the start.
    virtual void SetDefaultPlacer(TamuPlacerDecoratorBase& placer, int holdType);

    bool IsFull() const;
    /// By the row's lists of ids. It never takes itself, or something that carries it.
    bool Admits(const TamuPlacerDecoratorBase& placer) const;
    /// A unit that the row names fits whatever its size.
    virtual bool CanPlacerSizeAdaptHolderSize(const TamuPlacerDecoratorBase& placer) const;

    /// The bare taking: it hangs the unit below the node where it is, and announces nothing.
    void Take(TamuPlacerDecoratorBase& placer, Node* node, int holdType);
    virtual void SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node);
    /// Lays what it holds, and answers the last order used.
    virtual int ReOrderHoldedUnits(int baseOrder) { return ContainedUnits().LayBackToFront(baseOrder); }

private:
    /// Where one of its default contents belongs.
    struct Home {
        int holdType;
        Vec2 localPosition;
    };

    void MoveHome(TamuPlacerDecoratorBase& placer, const Home& home) const;
    void RollbackUnitInternal(ITamuUnit* unit, std::optional<bool> ifSmoke);

    Ref<Node> holdRoot;
    std::map<int, Ref<Node>> UsedHoldRootDict;
    std::vector<Ref<Collider2D>> triggerColliders;
    std::vector<int> validUnitIds;
    std::map<int, Home> DefaultRollbackDict;
};

/// A holder that no touch picks: it goes to what lies on it, or behind it.
class TamuHolderUntouchable : public TamuHolderDecorator {
public:
    using TamuHolderDecorator::TamuHolderDecorator;
    bool CanBeSelected(const HitPair&, const HitPairs&) const override { return false; }
};

}
