#pragma once

#include "behaviours/TamuPlacerDecoratorBase.h"

namespace confetti {

/// The placer of what a doll wears, holds or eats. It is offered to the dolls under it before any holder.
class TamuPlacerRoleRelated : public TamuPlacerDecoratorBase {
public:
    explicit TamuPlacerRoleRelated(BehaviourArgs& args);

    const bool ifClothes = PlacerBehaviourCfg.ifClothes == 0;
    const bool ifHeadwear = PlacerBehaviourCfg.ifHeadwear == 0;
    const bool ifHandheld = PlacerBehaviourCfg.ifHandheld == 0;
    const bool ifEatable = PlacerBehaviourCfg.ifEatable == 0;

protected:
    bool CheckInputCollider(const Hits& hits) override;
    void OnUnitDragEndHandle(const Ray& ray) override;
    /// Whether it may be let go anywhere on a doll's body.
    virtual bool GoesOnWholeBody() const { return ifClothes || ifHeadwear; }
    virtual void UpdateUnitHandheldStateHandle(bool held);

private:
    bool PutOnRoleCheck(const Hits& hits);
    bool GoesOn(const IRoleBody& body, const Collider2D* collider) const;
    void RoleRelatedItemDropBesidesFootHandle(TamuHolderDecorator* doll, TamuHolderDecorator* floor, int floorHoldType,
                                              Vec3 dollPosition);
    Routine StayUpright();

    RoutineHandle HandStateCoroutine;
};

/// Make-up goes into the nearer hand from anywhere on a doll, with a sparkle.
class TamuPlacerRoleMakeUp final : public TamuPlacerRoleRelated {
public:
    using TamuPlacerRoleRelated::TamuPlacerRoleRelated;

private:
    bool GoesOnWholeBody() const override { return true; }
    void UpdateUnitHandheldStateHandle(bool held) override;
};

/// Head-wear whose back half shows only while it is worn.
class TamuPlacerRoleRelatedHeadwear : public TamuPlacerRoleRelated {
public:
    explicit TamuPlacerRoleRelatedHeadwear(BehaviourArgs& args);

protected:
    virtual void ShowBack(bool worn);
    void OnStartMoveDraggerHandle() override;
};

/// A veil, whose back half always shows.
class TamuPlacerWeddingMaskHeadwear final : public TamuPlacerRoleRelatedHeadwear {
public:
    using TamuPlacerRoleRelatedHeadwear::TamuPlacerRoleRelatedHeadwear;

private:
    void ShowBack(bool) override { TamuPlacerRoleRelatedHeadwear::ShowBack(true); }
};

}
