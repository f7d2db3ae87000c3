#pragma once

#include "interact/UnitDict.h"

namespace confetti {

struct TamuUnitSaveData;

enum class ETamuSceneType { Invalid = 0, Normal = 1 };
enum class ERoleStoreType { Invalid = 0, Holder = 1, DropperCatcher = 2 };

/// Where a doll was left in a scene.
struct DSceneRolePos {
    TamuIndex RoleIndex;
    TamuIndex ContainerIndex;
    ERoleStoreType StoreType = ERoleStoreType::Invalid;
    Vec3 RoleWorldPos{0};
    int holdTypeId = 0;
};

/// A backdrop and the units in front of it. It is built on the first visit and kept for the run, and it decides what is
/// drawn over what.
class AbsTamuScene : public Object {
public:
    static constexpr int HighestSortingOrder = 32767;

    /// Makes the backdrop. `saved` must outlive the scene.
    AbsTamuScene(Node* parent, const std::vector<TamuUnitSaveData>& saved, const tamuSceneItem& cfg);

    int Id() const { return TamuSceneCfg.id; }
    /// The root of its nodes.
    Node* TamuScene() const { return &*root; }

    /// Builds the units of its row.
    void LoadSceneData();
    /// Records where its row wants dolls, of those that exist. Whoever shows the scene puts them there.
    void LoadSceneDefaultRoleData();
    const TamuUnitSaveData* SaveDataOf(int unitId) const;

    /// Brings in a doll, with all that it wears and holds.
    static void AddRoleDataToTargetScene(ITamuUnit& role, AbsTamuScene& target);
    /// Takes it out again, and off whatever it was on.
    static void RemoveRoleFromScene(ITamuUnit& role);
    /// Replaces that doll's record, if it has one.
    void RecordRolePos(const DSceneRolePos& place);
    /// For a unit that is leaving; see ITamuUnit::ChangeCurSceneToTargetScene.
    void Forget(TamuIndex unit);

    TamuRenderOrder RenderOrder() const { return renderOrder; }
    /// Lays every unit afresh.
    void ReOrder(int baseOrder = 0);
    /// Lays a unit again after it, or what it carries, has changed; and whatever has to make room for it.
    void ReorderAll(ITamuUnit& unit);
    /// Keeps a unit that many orders above all the others, until it is lowered.
    void Raise(ITamuUnit& unit, int margin);
    void Lower(TamuIndex unit);

    /// Lands whatever is still falling or sliding.
    void FinishMotions();

    const tamuSceneItem& TamuSceneCfg;
    UnitDict SceneUnitDict;
    /// In the order of their first recording.
    std::vector<DSceneRolePos> SceneRolePosDict;

private:
    struct Ordered {
        Ref<ITamuUnit> unit;
        TamuRenderOrder interval;
    };
    struct Raised {
        Ref<ITamuUnit> unit;
        int margin;
    };

    /// Where its record puts it, if that leaves all of it within a finger's reach; else where its row does.
    void StandFromRecord(ITamuUnit& unit) const;
    bool WithinReach(const ITamuUnit& unit) const;
    void LayOrdered(std::size_t first, int baseOrder, bool stopWhenInPlace);
    void LayRaised();
    void OnTouchStartHandle(const TamuGesture& gesture);

    Ref<Node> root;
    const std::vector<TamuUnitSaveData>& SaveData;
    std::vector<Ordered> OrderedUnits;
    std::vector<Raised> raised;
    TamuRenderOrder renderOrder;
};

using NormalTamuScene = AbsTamuScene;

/// The unit as it stands, in the form of a record of "/TamuSave.dat": its identity, its row, its scene and its local
/// placement. The game reads that file but never writes it, so nothing asks for this yet.
TamuUnitSaveData CreateSaveDataFromUnit(const ITamuUnit& unit);

}
