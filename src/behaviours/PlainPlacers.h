#pragma once

#include "behaviours/TamuPlacerDecoratorBase.h"

namespace confetti {

struct DSceneRolePos;

/// A doll's own placer. When its scene is left, it notes where it sat and goes back to the strip.
class TamuPlacerRole final : public TamuPlacerDecoratorBase {
public:
    /// The holders that keep their doll when the scene is left.
    static constexpr int InvalidUnitIds[] = {15089, 13082, 13083, 16097, 14095, 13084, 17080,
                                             18099, 11055, 12079, 30038, 33007, 21074, 22076};

    using TamuPlacerDecoratorBase::TamuPlacerDecoratorBase;
    Node* GetReplaceHolderPlacerNode() const override { return RoleSitNode ? RoleSitNode.Get() : TrsSortRoot(); }

private:
    void AddEvent() override;
    void OnSceneHideHandle(int hiddenSceneId, int nextSceneId);

    Ref<Node> RoleSitNode = TrsTamu()->Find("sitpoint");
};

/// Brings a doll that is in no scene into this one, and puts it back where the record says. False, with nothing done,
/// if what it was on is gone.
bool RestoreRole(ITamuUnit& role, AbsTamuScene& scene, const DSceneRolePos& place);

/// Tries only the first doll or holder under it.
class TamuPlacerRoleHandheld : public TamuPlacerDecoratorBase {
public:
    using TamuPlacerDecoratorBase::TamuPlacerDecoratorBase;

protected:
    bool CheckInputCollider(const Hits& hits) override;
};

/// The same, for something that its view and the scene lay wherever it is.
class TamuPlacerClothesNew final : public TamuPlacerRoleHandheld {
public:
    using TamuPlacerRoleHandheld::TamuPlacerRoleHandheld;
    bool IsStoredInSceneUnits() const override { return true; }
    void ReOrder(int baseOrder, bool ifSaveOrder) override;
};

using TamuPlacerHeadwearNew = TamuPlacerClothesNew;

/// Loses its "mask" for good when it is first picked up.
class TamuPlacerRemoveMask final : public TamuPlacerDecoratorBase {
public:
    using TamuPlacerDecoratorBase::TamuPlacerDecoratorBase;

private:
    void OnStartMoveDraggerHandle() override;

    Ref<Node> goMask = Need("mask");
};

}
