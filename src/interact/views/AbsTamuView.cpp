/*
 * Creates a unit's nodes from its asset's prefab and controls how they are drawn: sorting orders,
 * layers and masks. DefaultReorder numbers the tree in one walk and, if asked to save, stores the
 * interval used, which also sets the order of the hit group. The layer and mask setters go through
 * the whole tree below the root.
 */
#include "interact/views/AbsTamuView.h"

#include "engine/animation/Armature.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "framework/GameConfig.h"
#include "framework/events/GameEvents.h"

namespace confetti {
namespace {

int LayTree(Node& node, int order, const Node* contentsNode, const ReorderAct& layContents)
{
    // Tested before anything else, so neither this node's own renderer nor its children are
    // numbered by the walk. A null contentsNode matches no node, so the empty default callback is
    // not called.
    if (&node == contentsNode)
        return layContents(order);
    if (auto* renderer = node.Get<Renderer>())
        renderer->SetSortingOrder(++order);
    // An armature takes one number and ends the branch; its children are not visited.
    if (auto* armature = node.Get<Armature>()) {
        armature->SetSortingOrder(++order);
        return order;
    }
    if (auto* group = node.Get<SortingGroup>())
        group->SetSortingOrder(++order);
    // A child with a UnitLink is the root of another unit's view. It is left out here, and gets
    // its orders from layContents if it is to have any.
    for (Node* child : node.Children())
        if (!child->Get<UnitLink>())
            order = LayTree(*child, order, contentsNode, layContents);
    return order;
}

}

// The hit group's initializer uses root, so root must stay declared before it. The asset row is
// held by reference and has to outlive the view.
AbsTamuView::AbsTamuView(Node* sceneRoot, const tamuAssetItem& assetCfg)
    : TamuAssetCfg(assetCfg), root(Instantiate(assetCfg.assetPath, sceneRoot)), hitGroup(root->GetOrAdd<HitGroup>())
{
    root->ForEach([layer = TamuObjLayer()](Node& node) { node.layer = layer; });
    // The event reaches every view that listens, so each compares the argument with itself.
    Listen(EGameEvent::CHANGE_VIEW_UNDER_SPRITE_MASK, this, [this](const AbsTamuView* view) {
        if (view == this)
            SetMasked(true);
    });
    Listen(EGameEvent::RESET_VIEW_NORMAL_MASK_STATE, this, [this](const AbsTamuView* view) {
        if (view == this)
            SetMasked(false);
    });
}

int AbsTamuView::TamuObjLayer()
{
    return Layer::Named("TamuObj");
}

void AbsTamuView::SetRenderOrder(TamuRenderOrder order)
{
    renderOrder = order;
    hitGroup->order = order.OrderMin;
}

void AbsTamuView::DefaultReorder(int baseOrder, bool ifSaveOrder, const Node* contentsNode,
                                 const ReorderAct& layContents)
{
    // From base 10 the walk starts at 11: two sprites get 12 and 13, and the saved interval is 11
    // to 13.
    SaveOrder(ifSaveOrder, baseOrder, LayTree(*root, baseOrder + 1, contentsNode, layContents));
}

void AbsTamuView::SaveOrder(bool ifSaveOrder, int baseOrder, int lastOrder)
{
    // Without saving, the nodes still get their new orders, but the stored interval and the hit
    // group's order stay as they were.
    if (ifSaveOrder)
        SetRenderOrder({baseOrder + 1, lastOrder});
}

void AbsTamuView::ShowOnUILayer()
{
    SetLayers(Layer::UI, SortingLayers::TamuRoleUI);
    SetMasked(false);
}

void AbsTamuView::ShowOnSceneLayer()
{
    // The mask setting is left alone here, unlike on the way to the UI.
    SetLayers(TamuObjLayer(), SortingLayers::Default);
}

void AbsTamuView::SetLayers(int layer, int sortingLayer)
{
    root->ForEach([layer](Node& node) { node.layer = layer; });
    for (Sorted* sorted : root->GetAllInChildren<Sorted>())
        sorted->SetSortingLayer(sortingLayer);
}

void AbsTamuView::SetMasked(bool onlyInsideMasks)
{
    for (SpriteRenderer* renderer : root->GetAllInChildren<SpriteRenderer>())
        renderer->maskInteraction = onlyInsideMasks ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
}

void AbsTamuView::Dispose()
{
    Expire();
    if (root)
        root->Destroy();
}

}
