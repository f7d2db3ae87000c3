/*
 * Fills a scene with its units, puts them where the save or the table says, and keeps their
 * drawing orders apart. LoadSceneData has to run before LoadSceneDefaultRoleData, which looks for
 * containers among the units already there. ReOrder sorts and lays the whole scene, while
 * ReorderAll starts at one changed unit and stops as soon as the rest still fits. Both work on
 * OrderedUnits and then lay the raised units above the scene's highest order. The scene also
 * finishes motions at once and reports touches on its areas.
 */
#include "interact/AbsTamuScene.h"

#include "config/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "framework/Extensions.h"
#include "framework/events/GameEvents.h"
#include "framework/saves/SaveData.h"
#include "interact/Geometry.h"
#include "interact/PlayCamera.h"
#include "interact/TamuInteractManager.h"
#include "interact/TamuInteractUtils.h"
#include "interact/TamuRolesManager.h"
#include "interact/UnitMotion.h"
#include "interact/views/AbsTamuView.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int MAX_SORTORDER_THRESHOLD = 10;

/// Dolls and mannequins have a role, and come from the pool.
ITamuUnit* MakeSceneUnit(int unitId, AbsTamuScene& scene)
{
    // A unit id that belongs to a role is answered from the pool alone: if the pool has none, the
    // result is null and no ordinary unit is made instead.
    for (const auto& [roleId, role] : DataManager::Instance().p_tamuRole) {
        if (role.tamuUnitId != unitId)
            continue;
        ITamuUnit* unit = TamuRolesManager::Instance().GetRolesFromPool(roleId);
        if (unit)
            AbsTamuScene::AddRoleDataToTargetScene(*unit, scene);
        return unit;
    }
    return TamuInteractUtils::MakeUnit(unitId, &scene);
}

// Climbs from carrier to carrier until nothing carries the unit: for a cup on a plate on a table
// it gives the table.
ITamuUnit& OutermostCarrierOf(ITamuUnit& unit)
{
    ITamuUnit* carrier = unit.Outermost().Carrier();
    return carrier ? OutermostCarrierOf(*carrier) : unit.Outermost();
}

}

AbsTamuScene::AbsTamuScene(Node* parent, const std::vector<TamuUnitSaveData>& saved, const tamuSceneItem& cfg)
    : TamuSceneCfg(cfg), root(Instantiate(cfg.scenePrefab, parent)), SaveData(saved)
{
    root->SetLocalPosition(TamuInteractManager::OriginSceneOffset);
    TamuInteractManager::Instance().TouchStartEvent.Add(this, &AbsTamuScene::OnTouchStartHandle);
}

void AbsTamuScene::LoadSceneData()
{
    for (const int unitId : TamuSceneCfg.sceneUnits) {
        if (ITamuUnit* unit = MakeSceneUnit(unitId, *this))
            StandFromRecord(*unit);
    }
    ReOrder();
}

void AbsTamuScene::LoadSceneDefaultRoleData()
{
    for (const std::string& entry : TamuSceneCfg.sceneDefaultRoles) {
        const std::vector<std::string_view> fields = Split(entry, '|');
        // The fields are the doll's unit id, the container's unit id, the hold type, the world
        // position and the store type. An entry with another number of fields is treated like one
        // whose container is not in this scene.
        const ITamuUnit* container = fields.size() == 5 ? SceneUnitDict.FindById(ParseInt(fields[1])) : nullptr;
        if (!container) {
            Log::Error("scene {} has nothing to put the doll \"{}\" on", Id(), entry);
            continue;
        }
        // Just records the place and moves nothing. A doll that is not found is passed over
        // without a message.
        if (const ITamuUnit* role = TamuInteractManager::Instance().FindUnitById(ParseInt(fields[0])))
            RecordRolePos({.RoleIndex = role->UnitIndex(),
                           .ContainerIndex = container->UnitIndex(),
                           .StoreType = static_cast<ERoleStoreType>(ParseInt(fields[4])),
                           .RoleWorldPos = String2Vec3(fields[3]),
                           .holdTypeId = ParseInt(fields[2])});
    }
}

const TamuUnitSaveData* AbsTamuScene::SaveDataOf(int unitId) const
{
    // Matches by unit id and gives the first, so two units of the same id would share one record.
    const auto found = std::ranges::find(SaveData, unitId, &TamuUnitSaveData::UnitID);
    return found == SaveData.end() ? nullptr : &*found;
}

void AbsTamuScene::StandFromRecord(ITamuUnit& unit) const
{
    Node* view = unit.TrsTamu();
    if (const TamuUnitSaveData* saved = SaveDataOf(unit.UnitId()); saved && !saved->UnitPos.empty()) {
        // The saved position is applied before it is judged, because WithinReach measures the
        // colliders where they now stand. If it fails, the table's position replaces it.
        view->SetLocalPosition({String2Vec2(saved->UnitPos), 0});
        if (WithinReach(unit))
            return;
    }
    view->SetLocalPosition({String2Vec2(unit.TamuUnitCfg().unitPos), 0});
}

bool AbsTamuScene::WithinReach(const ITamuUnit& unit) const
{
    // The file is not the game's own, and a unit whose foot is in the scene can still have what a finger touches of
    // it, a label or a handle, above the screen or beyond the camera's stops.
    const Rect area = TamuInteractManager::Instance().CameraRig().SceneArea(TamuSceneCfg);
    const Node* view = unit.TrsTamu();
    const Node* frame = view->Parent();
    // Collider bounds are in world space but the area is in the parent's, so corners are converted
    // first: below a parent shifted by 100, a world x of 103 counts as 3. A unit without colliders
    // is judged by its position alone.
    const auto reached = [&](Vec2 world) { return area.Contains(frame ? Vec2(frame->ToLocal({world, 0})) : world); };
    return area.Contains(Vec2(view->LocalPosition())) &&
           std::ranges::all_of(unit.AllColliders(), [&](const Ref<Collider2D>& collider) {
               const Rect extent = collider->Bounds();
               return reached(extent.min) && reached(extent.Max());
           });
}

TamuUnitSaveData CreateSaveDataFromUnit(const ITamuUnit& unit)
{
    const Node* view = unit.TrsTamu();
    const AbsTamuScene* scene = unit.UnitInScene();
    // A unit in no scene is saved with scene 0. The placement is relative to its parent.
    return {unit.UnitIndex().InstanceID, unit.UnitId(),       scene ? scene->Id() : 0, 0, 0,
            view->LocalPosition(),       view->LocalAngles(), view->LocalScale()};
}

void AbsTamuScene::AddRoleDataToTargetScene(ITamuUnit& role, AbsTamuScene& target)
{
    role.Outermost().ChangeCurSceneToTargetScene(&target);
    role.ReturnToSceneRoot();
    role.UnitView().ShowOnSceneLayer();
}

void AbsTamuScene::RemoveRoleFromScene(ITamuUnit& role)
{
    // Sent while the doll is still in the scene; its holder answers with StartDragRole.
    Dispatch(EGameEvent::START_MOVE_DRAGGER, role.UnitIndex());
    role.Outermost().ChangeCurSceneToTargetScene(nullptr);
}

void AbsTamuScene::RecordRolePos(const DSceneRolePos& place)
{
    // Keeps one place for a role, so a later record replaces the earlier one.
    const auto found = std::ranges::find(SceneRolePosDict, place.RoleIndex, &DSceneRolePos::RoleIndex);
    if (found == SceneRolePosDict.end())
        SceneRolePosDict.push_back(place);
    else
        *found = place;
}

void AbsTamuScene::Forget(TamuIndex unit)
{
    SceneUnitDict.Remove(unit);
    // The ordered and raised lists hold units of their own accord, and a later laying would still
    // reach a unit left in them.
    std::erase_if(OrderedUnits, [unit](const Ordered& entry) { return entry.unit->UnitIndex() == unit; });
    Lower(unit);
}

void AbsTamuScene::ReOrder(int baseOrder)
{
    std::vector<ITamuUnit*> units = SceneUnitDict.All();
    std::erase_if(units, [](const ITamuUnit* unit) { return !unit->IsStoredInSceneUnits(); });
    // The sort is stable, so units with equal conditions keep their relative order and do not swap
    // from one call to the next.
    std::ranges::stable_sort(units, {}, &ITamuUnit::OrderCondition);

    OrderedUnits.clear();
    for (ITamuUnit* unit : units)
        OrderedUnits.push_back({unit, RenderDefault});
    // The scene keeps the first order for itself: with a base of 0 it has 1, and the units start
    // from 2.
    renderOrder.OrderMin = baseOrder + 1;
    LayOrdered(0, baseOrder + 1, false);
    LayRaised();
}

void AbsTamuScene::ReorderAll(ITamuUnit& unit)
{
    // Within ten orders of the ceiling, the whole scene is laid anew instead of from the changed
    // unit on.
    if (renderOrder.OrderMax >= HighestSortingOrder - MAX_SORTORDER_THRESHOLD)
        return ReOrder();

    // What has been put on something since is laid by that from now on.
    std::erase_if(OrderedUnits, [](const Ordered& entry) { return !entry.unit->IsStoredInSceneUnits(); });

    ITamuUnit& changed = OutermostCarrierOf(unit);
    const auto entry = std::ranges::find(OrderedUnits, &changed, [](const Ordered& each) { return each.unit.Get(); });
    // A unit outside the sorted list is laid again from its own lowest order, and no neighbour
    // moves for it.
    if (entry == OrderedUnits.end())
        changed.LayFrom(changed.RenderOrder().OrderMin - 1);
    else
        LayOrdered(entry - OrderedUnits.begin(), entry->interval.OrderMin - 1, true);
    LayRaised();
}

// Takes the last order already used, so a unit at 5 to 7 is laid again from 4. If it now ends at 9
// and the next starts at 8, that one moves to 10, and so on. Once a unit already starts right
// after the one before, the rest is in place and OrderMax still holds.
void AbsTamuScene::LayOrdered(std::size_t first, int baseOrder, bool stopWhenInPlace)
{
    int order = baseOrder;
    for (std::size_t i = first; i < OrderedUnits.size(); ++i) {
        Ordered& entry = OrderedUnits[i];
        if (stopWhenInPlace && i > first && entry.interval.OrderMin == order + 1)
            return;
        order = entry.unit->LayFrom(order);
        entry.interval = entry.unit->RenderOrder();
    }
    renderOrder.OrderMax = order;
}

void AbsTamuScene::Raise(ITamuUnit& unit, int margin)
{
    // Taken out first, so that raising a unit again gives it the new margin and puts it above the
    // others raised.
    Lower(unit.UnitIndex());
    raised.push_back({&unit, margin});
    LayRaised();
}

void AbsTamuScene::Lower(TamuIndex unit)
{
    std::erase_if(raised, [unit](const Raised& entry) { return entry.unit->UnitIndex() == unit; });
}

void AbsTamuScene::LayRaised()
{
    int order = renderOrder.OrderMax;
    // Each starts above the one before and at least its margin above the scene. With OrderMax 50,
    // a margin of 5 starts from 55; if that unit ends at 58, the next with margin 0 starts from
    // 58.
    for (const Raised& entry : raised)
        order = entry.unit->LayFrom(std::max(order, renderOrder.OrderMax + entry.margin));
}

void AbsTamuScene::FinishMotions()
{
    // A landing may set something else falling.
    for (bool anyMoved = true; anyMoved;) {
        anyMoved = false;
        for (ITamuUnit* unit : SceneUnitDict.All()) {
            // Asked before Finish, which would hide that it was moving. The loop ends after a pass
            // that found nothing in motion.
            anyMoved |= unit->Motion().IsMoving();
            unit->Motion().Finish();
        }
    }
}

void AbsTamuScene::OnTouchStartHandle(const TamuGesture& gesture)
{
    const auto* areas = root->Get<PolygonCollider2D>();
    // Where areas overlap, the first path that contains the point wins, and its index goes out
    // with the scene's id. A scene without a polygon reports nothing.
    for (std::size_t i = 0; areas && i < areas->paths.size(); ++i)
        if (IsPointInPolygon(gesture.WorldPos, areas->WorldPath(i)))
            return Dispatch(ZQGameEvent::TAMUSCENE_AREA_CLICK, {Id(), static_cast<int>(i)});
}

}
