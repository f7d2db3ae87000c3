#pragma once

#include "holders/TamuHolderDecorator.h"

namespace confetti {

/// A table or a shelf. What is let go over its "droparea" falls onto the line from "min" to "max". Those three nodes
/// are beside its hold root.
class TamuHolderAreaDropper : public TamuHolderUntouchable {
public:
    using TamuHolderUntouchable::TamuHolderUntouchable;

    bool GetHolderFilterCondition(const RaycastHit2D& hit) const override;
    std::optional<int> CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const override;
    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;

    bool IsDropArea(const Collider2D* collider) const { return collider && collider == dropAreaCollider; }
    /// On the line, as it is now.
    Vec2 GetDropPoint(Vec2 origin) const override;

protected:
    void InitHoldNodes() override;
    /// A unit has fallen onto the line and come to rest.
    virtual void DropOverHandle(TamuPlacerDecoratorBase&) {}

private:
    Ref<Node> trsMin, trsMax;
    Ref<Collider2D> dropAreaCollider;
};

}
