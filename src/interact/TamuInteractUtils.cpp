/*
 * Turns a row of the unit table into a living unit. The unit's id leads to its row, the row to its
 * asset, and the plain unit built from both is then wrapped in one layer per behaviour that has a
 * registered class. AddClasses therefore has to run before units are built, or their behaviours
 * are logged and left out.
 */
#include "interact/TamuInteractUtils.h"

#include "config/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "interact/AbsTamuUnit.h"
#include "interact/TamuBehaviourDecoratorBase.h"

#include <algorithm>

namespace confetti::TamuInteractUtils {
namespace {

struct KnownClasses {
    std::vector<BehaviourClass> all;
};

const BehaviourClass* ClassOf(int behaviourId)
{
    for (const BehaviourClass& known : Engine::System<KnownClasses>().all)
        if (known.kind == KindOf(behaviourId) && known.type == TypeOf(behaviourId))
            return &known;
    return nullptr;
}

}

void AddClasses(std::span<const BehaviourClass> classes)
{
    auto& all = Engine::System<KnownClasses>().all;
    // Duplicates are not filtered. ClassOf walks from the front, so the class registered first
    // wins for a given kind and type.
    all.insert(all.end(), classes.begin(), classes.end());
}

ITamuUnit* GenerateNewUnit(int unitId, AbsTamuScene* scene)
{
    const DataManager& tables = DataManager::Instance();
    const tamuUnitItem* row = tables.GetTamuUnitItemByID(unitId);
    const tamuAssetItem* asset = row ? tables.GetTamuAssetItemByID(row->unitAssetID) : nullptr;
    if (!asset)
        return nullptr;
    if (static_cast<ETamuUnitType>(row->unitType) != ETamuUnitType::Normal) {
        Log::Error("unit {} has the unknown type {}", unitId, row->unitType);
        return nullptr;
    }

    std::unique_ptr<ITamuUnit> unit = std::make_unique<NormalTamuUnit>(TamuIndex::CreateNew(), *row, *asset, scene);
    // The two lists are paired by index and the longer one is cut: three behaviour ids with two
    // resource ids give at most two layers.
    for (std::size_t i = 0; i < std::min(row->behaviourID.size(), row->behaviourResId.size()); ++i) {
        const BehaviourClass* known = ClassOf(row->behaviourID[i]);
        if (!known) {
            Log::Error("behaviour {} of unit {} names no class in app/classes", row->behaviourID[i], row->unitName);
            continue;
        }
        // The args take the unit over, so the class has to be known before this point. Skipping a
        // behaviour after the move would lose the unit.
        BehaviourArgs args{std::move(unit), row->behaviourID[i], row->behaviourResId[i], known->name};
        auto layer = known->make(args);
        layer->SetUp();
        unit = std::move(layer);
    }
    return Interact().AddUnit(std::move(unit));
}

ITamuUnit* MakeUnit(int unitId, AbsTamuScene* scene)
{
    ITamuUnit* unit = GenerateNewUnit(unitId, scene);
    // A null scene is passed on as it is; the role pool asks for units that way.
    if (unit) {
        unit->LoadUnitBaseData();
        unit->ChangeCurSceneToTargetScene(scene);
    }
    return unit;
}

Vec3 ScreenPosToScenePos(Vec2 screenPoint)
{
    return {Interact().TamuCam().ScreenToWorld(screenPoint), TamuInteractManager::OriginSceneOffset.z};
}

}
