#pragma once

#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

class TamuDropperDecorator;

/// Makes the edge of a polygon something that falling units land on. What lands there is among the unit's
/// ContainedUnits, together with what its holder has taken, if it has one.
class TamuDropperCatcherBehaviourDecoratorBase : public TamuBehaviourDecoratorBase {
public:
    explicit TamuDropperCatcherBehaviourDecoratorBase(BehaviourArgs& args);

    /// Whether an ordinary fall may end here.
    virtual bool CanBeSearched() const { return true; }
    /// Where something that is let go there lands: on the nearest edge straight below or above, else the nearest
    /// corner.
    Vec2 GetTheLatestPointByDropper(Vec2 dropPosition) const;

    /// Takes it from wherever it was, without moving it. The caller has the scene lay this again.
    void SetDropperOnCatcher(TamuDropperDecorator& dropper);
    void RemoveDropperFromCatcher(TamuDropperDecorator& dropper);

    void ReOrder(int baseOrder, bool ifSaveOrder) override;

    const EDropperCatcherType DCatcherType;
    const Ref<PolygonCollider2D> DropperHolderArea;
};

using TamuDropperCatcherNormal = TamuDropperCatcherBehaviourDecoratorBase;

/// The ceiling or the sky, which only a full balloon reaches.
class TamuDrooperCatcherBalloon final : public TamuDropperCatcherBehaviourDecoratorBase {
public:
    using TamuDropperCatcherBehaviourDecoratorBase::TamuDropperCatcherBehaviourDecoratorBase;
    bool CanBeSearched() const override { return false; }
};

}
