/*
 * Implements the calls that answer alike on every layer of a unit, by reading the one UnitState
 * that all its layers share. Each new layer makes itself the outermost, so the last one built
 * answers for the whole unit. The base unit passes its state in before filling it, so calls that
 * use the row, view or motion must wait until its constructor has set them.
 */
#include "interact/ITamuUnit.h"

#include "framework/Extensions.h"
#include "interact/AbsTamuScene.h"
#include "interact/AbsTamuUnit.h"
#include "interact/TamuInteractManager.h"
#include "interact/views/AbsTamuView.h"

#include <algorithm>

namespace confetti {

ITamuUnit::ITamuUnit(UnitState& state) : state(state)
{
    state.outermost = this;
}

TamuIndex ITamuUnit::UnitIndex() const
{
    return state.index;
}

const tamuUnitItem& ITamuUnit::TamuUnitCfg() const
{
    return *state.cfg;
}

ITamuUnit& ITamuUnit::Outermost() const
{
    return *state.outermost;
}

AbsTamuScene* ITamuUnit::UnitInScene() const
{
    return state.scene;
}

void ITamuUnit::ReturnToSceneRoot()
{
    // A unit without a scene goes to the current one; if there is none either, it ends up without
    // a parent.
    const AbsTamuScene* scene = state.scene ? state.scene.Get() : TamuInteractManager::Instance().CurScene();
    TrsTamu()->SetParent(scene ? scene->TamuScene() : nullptr);
}

AbsTamuView& ITamuUnit::UnitView() const
{
    return *state.view;
}

Node* ITamuUnit::TrsTamu() const
{
    return state.view->TrsTamu();
}

Node* ITamuUnit::TrsSortRoot() const
{
    return &*state.sortRoot;
}

Node* ITamuUnit::TrsDropRoot() const
{
    return &*state.dropRoot;
}

void ITamuUnit::SetSortAndDropRoots(Node* sortRoot, Node* dropRoot)
{
    state.sortRoot = sortRoot;
    state.dropRoot = dropRoot;
}

Vec2 ITamuUnit::SortNodeOffset() const
{
    return {0, TrsSortRoot()->Position().y - TrsTamu()->Position().y};
}

Vec2 ITamuUnit::DropNodeOffset() const
{
    return {0, TrsDropRoot()->Position().y - TrsTamu()->Position().y};
}

Vec2 ITamuUnit::AssetSize() const
{
    const std::string& size = state.view->TamuAssetCfg.assetSize;
    // The x of the default scale serves both sides: (2, 3) at 0.5 gives (1, 1.5). The unit's
    // present scale plays no part, and the (-1, -1) for a missing size is not scaled.
    return size.empty() ? Vec2(-1) : String2Vec2(size) * state.defaultScale.x;
}

Vec3 ITamuUnit::DefaultScale() const
{
    return state.defaultScale;
}

void ITamuUnit::LoadUnitBaseData()
{
    Motion().SetScale(state.defaultScale);
    TrsTamu()->SetLocalAngles(state.defaultAngles);
}

UnitMotion& ITamuUnit::Motion() const
{
    return *state.motion;
}

const std::vector<Ref<Collider2D>>& ITamuUnit::AllColliders() const
{
    return state.colliders;
}

bool ITamuUnit::Owns(const Collider2D* collider) const
{
    // Null is refused first, so that it can't match an entry whose collider is gone.
    return collider && std::ranges::any_of(state.colliders, [collider](const auto& own) { return own == collider; });
}

std::vector<Collider2D*> ITamuUnit::SyncColliders() const
{
    std::vector<Collider2D*> colliders;
    // A path that leads to no collider is skipped, so the answer can be shorter than the row's
    // list.
    if (state.cfg->isSyncWithCameraMove == 1)
        for (const std::string& path : state.cfg->syncTriggers)
            if (auto* collider = TrsTamu()->Find<Collider2D>(path))
                colliders.push_back(collider);
    return colliders;
}

// Even a const unit gives out its contents for changing, since const does not reach through the
// reference to the state.
UnitDict& ITamuUnit::ContainedUnits() const
{
    return state.contents;
}

TamuRenderOrder ITamuUnit::RenderOrder() const
{
    return state.view->RenderOrder();
}

void ITamuUnit::SetRenderOrder(TamuRenderOrder order)
{
    state.view->SetRenderOrder(order);
}

int ITamuUnit::LayFrom(int baseOrder)
{
    // This starts at the outermost layer because any layer may override ReOrder. The order is
    // saved, so the view's interval is up to date when its end is read below.
    Outermost().ReOrder(baseOrder, true);
    return RenderOrder().OrderMax;
}

bool ITamuUnit::SelectedState() const
{
    return state.selectable;
}

void ITamuUnit::SetSelectedState(bool selectable)
{
    state.selectable = selectable;
}

int ITamuUnit::LatestGestureFingerIndex() const
{
    return state.latestFinger;
}

void ITamuUnit::SetLatestGestureFingerIndex(int finger)
{
    state.latestFinger = finger;
}

}
