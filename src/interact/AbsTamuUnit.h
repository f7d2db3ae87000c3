#pragma once

#include "interact/UnitDict.h"
#include "interact/UnitMotion.h"

#include <memory>

namespace confetti {

enum class ETamuUnitType { Invalid = 0, Normal = 1 };

/// What all the layers of a unit have in common.
struct UnitState {
    TamuIndex index;
    const tamuUnitItem* cfg = nullptr;
    ITamuUnit* outermost = nullptr;
    Ref<AbsTamuScene> scene;
    std::unique_ptr<AbsTamuView> view;
    std::unique_ptr<UnitMotion> motion;
    Ref<Node> sortRoot, dropRoot;
    std::vector<Ref<Collider2D>> colliders;
    UnitDict contents;
    Vec3 defaultScale{1};
    Vec3 defaultAngles{0};
    bool selectable = true;
    int latestFinger = 0;
};

/// The innermost part of a unit, which owns its view. The state is a base so that it is made before ITamuUnit.
class AbsTamuUnit : private UnitState, public ITamuUnit {
public:
    AbsTamuUnit(TamuIndex unitIndex, const tamuUnitItem& unitCfg, const tamuAssetItem& asset, AbsTamuScene* inScene);
    ~AbsTamuUnit() override;

    void ChangeCurSceneToTargetScene(AbsTamuScene* target) override;
    void ReOrder(int baseOrder, bool ifSaveOrder) override;
    bool IsStoredInSceneUnits() const override { return !Outermost().Carrier(); }
    bool CanBeSelected(const HitPair&, const HitPairs&) const override { return selectable; }

protected:
    void Dispose() override;
};

using NormalTamuUnit = AbsTamuUnit;

}
