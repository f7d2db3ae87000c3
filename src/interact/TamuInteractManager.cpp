/*
 * Keeps the play world: one root with a shown and a hidden branch, the scenes built so far, and a
 * map that owns the units by index. Init must come first, since it makes the root, the camera and
 * the listeners. ChangeToScene parks the current scene under the hidden branch, brings in or
 * builds the next, and then announces it; that event drives the units' entry handlers and the
 * review count. Scenes stay in their dictionary once built, so a return visit finds them as they
 * were left. Units leave through DisposeUnit, which ends them in stages.
 */
#include "interact/TamuInteractManager.h"

#include "config/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "framework/Extensions.h"
#include "framework/events/GameEvents.h"
#include "framework/saves/PlayerManager.h"
#include "framework/saves/SaveData.h"
#include "interact/AbsTamuScene.h"
#include "interact/PlayCamera.h"
#include "interact/views/AbsTamuView.h"
#include "services/InAppReview.h"

// The scenes and the units. Touches are in TouchRouting.cpp.

namespace confetti {
namespace {

constexpr auto TAMUROOT_BUNDLE_PATH = "common/TamuRoot";

}

TamuInteractManager::TamuInteractManager() = default;
TamuInteractManager::~TamuInteractManager() = default;

TamuInteractManager& TamuInteractManager::Instance()
{
    return Engine::System<TamuInteractManager>();
}

void TamuInteractManager::Init()
{
    // The root doubles as the mark that Init has run; a second pass would register the listeners
    // twice.
    if (tamuRoot)
        return;
    tamuRoot = Instantiate(TAMUROOT_BUNDLE_PATH);
    SceneRoot = tamuRoot->Need("SceenRoot");
    HideSceneRoot = tamuRoot->Need("HideSceneRoot");
    camera = tamuRoot->Need("TamuCam")->GetOrAdd<Camera>();
    // Every layer is drawn except UI.
    camera->cullingMask = ~(1u << Layer::UI);
    // The rest are the effects' templates, and the parked scenes.
    for (Node* child : tamuRoot->Children())
        child->SetActive(child == SceneRoot || child == camera->GetNode());

    // The rig keeps hold of the camera and reads its starting height, so the camera has to exist
    // by now.
    playCamera = std::make_unique<PlayCamera>(*camera);
    SaveProfile = QVSaveDataHandlerImpl::Instance().LoadDataFromFile().Datas;
    Gestures::Get().SetCamera(camera);
    ListenToFingers();
    ListenToScreens();
}

Camera& TamuInteractManager::TamuCam() const
{
    return *camera;
}

void TamuInteractManager::ListenToScreens()
{
    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, &TamuInteractManager::CountSceneForReview);
    // Units already disposed of are passed over. The scene comes with the event and may be null.
    Listen(EGameEvent::RESET_CURRENT_SCENE_STATE, this, [](AbsTamuScene* scene) {
        if (scene)
            for (ITamuUnit* unit : scene->SceneUnitDict.All())
                if (!unit->ifDisposed())
                    unit->StateReset();
    });
    Listen(EGameEvent::TAMUSCENE_MOVE_UP, this, [this] { playCamera->Lift(true); });
    Listen(EGameEvent::TAMUSCENE_MOVE_DOWN, this, [this] { playCamera->Lift(false); });
    Listen(EGameEvent::RESET_TAMUSCENE_STATE, this, [this] {
        if (curScene)
            curScene->TamuScene()->SetLocalPosition(OriginSceneOffset);
    });
    Listen(EGameEvent::UPDATE_CURRENT_TAMUSCENE_STATE, this, [this](bool active) {
        if (curScene)
            curScene->TamuScene()->SetActive(active);
    });
    // This switches the whole root, camera included, while SUSPEND_TAMUSCENE below switches just
    // the branch with the shown scene. Both settle the scene before hiding it, so that nothing
    // stays held or in mid-fall.
    Listen(EGameEvent::UPDATE_TAMUROOT_STATE, this, [this](bool active) {
        if (!active)
            SettleScene();
        tamuRoot->SetActive(active);
        curSceneShowState = active;
    });
    Listen(ZQGameEvent::SUSPEND_TAMUSCENE, this, [this] {
        SettleScene();
        SceneRoot->SetActive(false);
    });
    Listen(ZQGameEvent::RESUME_TAMUSCENE, this, [this] { SceneRoot->SetActive(true); });
}

void TamuInteractManager::ChangeToScene(int sceneId)
{
    const tamuSceneItem* cfg = DataManager::Instance().GetTamuSceneItemByID(sceneId);
    if (!cfg)
        return;
    if (static_cast<ETamuSceneType>(cfg->sceneType) != ETamuSceneType::Normal)
        return Log::Error("scene {} has the unknown type {}", sceneId, cfg->sceneType);

    // Asking for the scene that is already shown moves nothing, yet the event below still goes
    // out, so entry handlers run again.
    if (!curScene || curScene->Id() != sceneId) {
        // Parking works on curScene, which LoadScene overwrites, so it has to come first.
        ParkScene(sceneId);
        LoadScene(*cfg);
    }
    Dispatch(EGameEvent::ON_SCENE_LOAD_FINISH, sceneId);
}

void TamuInteractManager::ParkScene(int nextSceneId)
{
    // Settled while the scene is still in place, before it is moved to the hidden branch. This and
    // the closing of the role panel happen even when there is no scene to park.
    SettleScene();
    Dispatch(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL);
    if (!curScene)
        return;
    curScene->TamuScene()->SetLocalPosition(OriginSceneOffset);
    curScene->TamuScene()->SetParent(HideSceneRoot);
    Dispatch(EGameEvent::ON_SCENE_START_TO_HIDE, {curScene->Id(), nextSceneId});
}

void TamuInteractManager::LoadScene(const tamuSceneItem& cfg)
{
    // For a new id the brackets insert an empty entry, and the reference lets the branch below
    // fill it in place.
    std::unique_ptr<AbsTamuScene>& scene = TamuSceneDict[cfg.id];
    if (scene) {
        curScene = scene.get();
        curScene->TamuScene()->SetParent(SceneRoot);
    } else {
        scene = std::make_unique<NormalTamuScene>(SceneRoot, SaveProfile, cfg);
        // Set before the loading calls, so that whatever they run already finds the new scene
        // through CurScene.
        curScene = scene.get();
        curScene->LoadSceneData();
        curScene->LoadSceneDefaultRoleData();
    }
    // Done on return visits too, so each change of scene starts from the row's default view.
    playCamera->InitSceneCamera(cfg);
}

/// The store's review is asked for at the second scene of the first run, and at the first scene of the second.
void TamuInteractManager::CountSceneForReview()
{
    PlayerData& player = Player();
    CountUp(player.isOne);
    // Worked out before PlayCount moves on from 2 below. That step keeps later scenes of the
    // second run from being due again.
    const bool due = player.PlayCount == 2 || (player.PlayCount == 1 && player.isOne == 2);
    if (player.PlayCount == 2)
        CountUp(player.PlayCount);
    if (due)
        InAppReview::Review();
}

ITamuUnit* TamuInteractManager::AddUnit(std::unique_ptr<ITamuUnit> unit)
{
    // Read before the unit is moved from. If the index is already taken, emplace keeps the unit
    // that is there, and that one is returned.
    const TamuIndex index = unit->UnitIndex();
    return AllUnitDict.emplace(index, std::move(unit)).first->second.get();
}

void TamuInteractManager::DisposeUnit(TamuIndex index)
{
    // Out of the map first, so that FindUnit no longer returns it while its layers are ending, and
    // a nested call for the same index stops at the test below.
    auto entry = AllUnitDict.extract(index);
    if (!entry)
        return;
    std::unique_ptr<ITamuUnit> unit = std::move(entry.mapped());
    // Two passes from the outermost layer inwards: every layer's Dispose has run before the first
    // one expires, so a layer being disposed of can still reach the others.
    for (ITamuUnit* layer = unit.get(); layer; layer = layer->Decorator())
        layer->Dispose();
    for (ITamuUnit* layer = unit.get(); layer; layer = layer->Decorator())
        layer->Expire();
    // Ownership passes to the engine at the very end, when this function has finished with the
    // layers.
    Engine::Get().Retire(std::move(unit));
}

ITamuUnit* TamuInteractManager::FindUnit(TamuIndex index) const
{
    const auto found = AllUnitDict.find(index);
    return found == AllUnitDict.end() ? nullptr : found->second.get();
}

ITamuUnit* TamuInteractManager::FindUnitById(int unitId) const
{
    // The map is walked in index order, so among several units from the same row the lowest index
    // wins.
    for (const auto& [index, unit] : AllUnitDict)
        if (unit->UnitId() == unitId)
            return unit.get();
    return nullptr;
}

std::vector<ITamuUnit*> TamuInteractManager::AllUnits() const
{
    // The list is a copy, so a caller may add or dispose of units while walking it, though a
    // pointer to a disposed unit must not be relied on.
    std::vector<ITamuUnit*> units;
    for (const auto& [index, unit] : AllUnitDict)
        units.push_back(unit.get());
    return units;
}

ITamuUnit* TamuInteractManager::OwnerOf(const Collider2D* collider) const
{
    // The link may sit on the collider's own node or on one above it, so colliders deep in a view
    // still lead to their unit.
    const UnitLink* link = collider ? collider->GetNode()->GetInParents<UnitLink>() : nullptr;
    // A link whose unit is gone, or a unit of a parked scene, gives null. The link may point at an
    // inner layer, so the outermost one is returned, as the map holds it.
    return link && link->unit && curScene && link->unit->UnitInScene() == curScene ? &link->unit->Outermost() : nullptr;
}

}
