#pragma once

#include "behaviours/TamuPlacerRoleRelated.h"
#include "holders/TamuHolderDecorator.h"
#include "interact/views/TamuRoleView.h"

namespace confetti {

/// Makes a doll the holder of an outfit, a piece of head-wear and a thing in each hand. It has no trigger: a placer
/// chooses the doll and the part of its body, and sends SET_PLACER_ON_ROLE. Its possessions go wherever it goes, but
/// are not among its ContainedUnits.
class TamuHolderRoleNew : public TamuHolderDecorator {
public:
    using Possession = Ref<TamuPlacerRoleRelated>;

    explicit TamuHolderRoleNew(BehaviourArgs& args);

    /// Every doll and mannequin, wherever it is; oldest first.
    static std::vector<TamuHolderRoleNew*> AllRoles();
    /// The one in the shown scene of whose body that is a collider.
    static TamuHolderRoleNew* WithBodyPart(const Collider2D* collider);

    TamuRoleView& RoleUnitView() const;
    IRoleBody& Body() const { return RoleUnitView().MainBody(); }
    /// Null for a mannequin.
    RoleBody* DollBody() const { return RoleUnitView().DollBody(); }
    bool IsLying() const { return DollBody() && DollBody()->IfLying; }
    /// It neither lies nor hangs, and so can be given things.
    bool IsUpright() const { return !IsLying() && !(DollBody() && DollBody()->IfHanging); }
    bool IsEating(TamuIndex food) const;

    /// From the head's node to that piece of head-wear, as the table has it for that role.
    static std::optional<Vec2> OffsetFor(int headwearAssetId, int roleId);

    /// Makes a unit, and gives it to the doll without any effect.
    void WearClothes(int unitId, EBodyColliderType part);

    bool CanBeSelected(const HitPair& current, const HitPairs& triggers) const override;
    void ReOrder(int baseOrder, bool ifSaveOrder) override;
    void ChangeCurSceneToTargetScene(AbsTamuScene* scene) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;

    const tamuRoleItem& TamuRoleCfg;
    Possession Clothes, Headwear, LefthandItem, RighthandItem;

protected:
    void InitHoldNodes() override {}
    void InitDefaultHoldedPlacers() override;
    void Dispose() override;

    virtual void Give(TamuPlacerRoleRelated& item, EBodyColliderType part, bool ifEffect);
    /// These take the old one off, which drops.
    void PutOnClothes(TamuPlacerRoleRelated& item);
    void PutOnHeadwear(TamuPlacerRoleRelated& item);
    static std::optional<Vec2> OffsetFor(const ITamuUnit& headwear, int roleId);
    virtual Vec2 HeadwearOffset(const ITamuUnit& headwear) const;

private:
    void ListenForPoses();
    void InitRoleViewCallbacks();
    std::vector<TamuPlacerRoleRelated*> Possessions() const;

    void Eat(const ITamuUnit& food);
    void SetPlacerAtHand(TamuPlacerRoleRelated& item, bool ifLeft);
    void Hang(TamuPlacerRoleRelated& item, Possession& place, Node* node, Vec2 offset);
    void CheerAtNewLook(bool ifEffect);
    void DropWornPiece(TamuPlacerRoleRelated* piece);
    bool DropAtFeet(const ITamuUnit& item);
};

/// A mannequin wears what its parts allow, silently, and takes nothing else. It can be touched only while it wears
/// something.
class TamuHolderFakeRoleNew : public TamuHolderRoleNew {
public:
    using TamuHolderRoleNew::TamuHolderRoleNew;
    bool CanBeSelected(const HitPair&, const HitPairs&) const override { return Clothes || Headwear; }

protected:
    virtual bool HasHead() const { return true; }
    virtual bool HasBody() const { return true; }
    void Give(TamuPlacerRoleRelated& item, EBodyColliderType part, bool ifEffect) override;
};

class TamuHolderNoHeadEmptyBodyFakeRole final : public TamuHolderFakeRoleNew {
public:
    using TamuHolderFakeRoleNew::TamuHolderFakeRoleNew;

private:
    bool HasHead() const override { return false; }
};

/// A hat stand. Without an offset of its own, a hat sits on it as on the first doll.
class TamuHolderNoBodyOnlyHeadFakeRole final : public TamuHolderFakeRoleNew {
public:
    using TamuHolderFakeRoleNew::TamuHolderFakeRoleNew;

private:
    bool HasBody() const override { return false; }
    Vec2 HeadwearOffset(const ITamuUnit& headwear) const override;
};

}
