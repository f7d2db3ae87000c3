/*
 * Builds the innermost layer of a unit from its rows and handles its leaving a scene, by a move or
 * by disposal. The constructor fills the UnitState that the outer layers share, and makes the view
 * first because the nodes, colliders and link are taken from it. Both ways out deal with the
 * contents before the unit itself, and both tell the old scene through Forget.
 */
#include "interact/AbsTamuUnit.h"

#include "config/DataManager.h"
#include "framework/Extensions.h"
#include "framework/events/GameEvents.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"
#include "interact/views/AbsTamuView.h"

namespace confetti {
namespace {

constexpr int DefaultRotationConstant = 1001;
constexpr int DefaultScaleConstant = 1002;

// The row's own text wins, then the constant, then `ifMissing`: an empty unitScale with no
// constant 1002 gives Vec3(1).
Vec3 VectorOrConstant(const std::string& text, int constantId, Vec3 ifMissing)
{
    if (!text.empty())
        return String2Vec3(text);
    const constantItem* constant = DataManager::Instance().GetConstantItemByID(constantId);
    return constant ? String2Vec3(constant->strVal) : ifMissing;
}

}

AbsTamuUnit::AbsTamuUnit(TamuIndex unitIndex, const tamuUnitItem& unitCfg, const tamuAssetItem& asset,
                         AbsTamuScene* inScene)
    : ITamuUnit(static_cast<UnitState&>(*this))
{
    index = unitIndex;
    cfg = &unitCfg;
    scene = inScene;
    view = MakeView(inScene ? inScene->TamuScene() : nullptr, asset);
    motion = std::make_unique<UnitMotion>(*this);
    defaultScale = VectorOrConstant(unitCfg.unitScale, DefaultScaleConstant, Vec3(1));
    defaultAngles = VectorOrConstant(unitCfg.unitRotate, DefaultRotationConstant, Vec3(0));

    Node* root = view->TrsTamu();
    root->name = std::to_string(unitCfg.id) + " " + root->name;
    root->Add<UnitLink>()->unit = this;
    // A view with only a "sortpoint" uses it for landing as well; one with neither uses its root
    // for both.
    sortRoot = root->Find("sortpoint") ? root->Find("sortpoint") : root;
    dropRoot = root->Find("droppoint") ? root->Find("droppoint") : sortRoot.Get();
    for (Collider2D* collider : root->GetAllInChildren<Collider2D>())
        colliders.push_back(collider);

    // Any unit's pickup arrives here, hence the comparison. Stopping the motion keeps a fall or
    // slide from pulling against the finger.
    Listen(EGameEvent::START_MOVE_DRAGGER, this, [this](TamuIndex pickedUp) {
        if (pickedUp == index)
            motion->Stop();
    });
}

// Defined here because deleting the view through its unique_ptr needs the complete AbsTamuView.
AbsTamuUnit::~AbsTamuUnit() = default;

void AbsTamuUnit::ChangeCurSceneToTargetScene(AbsTamuScene* target)
{
    for (ITamuUnit* content : contents.All())
        content->ChangeCurSceneToTargetScene(target);
    if (scene && scene != target)
        scene->Forget(index);
    scene = target;
    if (target)
        target->SceneUnitDict.Add(*this);
}

void AbsTamuUnit::ReOrder(int baseOrder, bool ifSaveOrder)
{
    view->ReOrder(baseOrder, ifSaveOrder);
}

void AbsTamuUnit::Dispose()
{
    for (ITamuUnit* content : contents.All())
        TamuInteractManager::Instance().DisposeUnit(content->UnitIndex());
    if (scene)
        scene->Forget(index);
    view->Dispose();
}

}
