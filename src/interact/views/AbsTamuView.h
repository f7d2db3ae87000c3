#pragma once

#include "config/Rows.h"
#include "engine/core/Node.h"
#include "interact/TamuRenderOrder.h"

#include <functional>
#include <memory>

namespace confetti {

class HitGroup;
class ITamuUnit;

enum class ETamuViewType {
    Invalid = 0,
    Role = 1,
    Clothes = 2,
    Sprites = 3,
    Custom = 4,
    Skelanim = 5,
    NoHeadEmptyRoleModel = 6,
    HeadWear = 7,
    NoBodyEmptyHeadRoleModel = 8,
    ForeBackHeadwear = 9,
    NormalFakeRole = 10,
};

/// Marks the root node of a unit's view.
class UnitLink final : public Component {
public:
    Ref<ITamuUnit> unit;
};

/// Lays something from a base order, and answers the last order used; the base itself if there was nothing to lay.
using ReorderAct = std::function<int(int baseOrder)>;

/// A unit's nodes, and the rule by which they are given sorting orders.
class AbsTamuView : public Object {
public:
    AbsTamuView(Node* sceneRoot, const tamuAssetItem& assetCfg);

    /// The layer of everything in a scene.
    static int TamuObjLayer();

    Node* TrsTamu() const { return &*root; }

    TamuRenderOrder RenderOrder() const { return renderOrder; }
    void SetRenderOrder(TamuRenderOrder order);
    virtual void ReOrder(int baseOrder, bool ifSaveOrder) { DefaultReorder(baseOrder, ifSaveOrder); }
    /// Numbers all that draws in the order of the tree, an armature as one thing. Where the walk meets `contentsNode`,
    /// `layContents` takes its place.
    void DefaultReorder(int baseOrder, bool ifSaveOrder, const Node* contentsNode = nullptr,
                        const ReorderAct& layContents = {});

    // These three also reach all that the unit carries.
    /// Hands it to the UI's camera, in front of the strip, and out of every sprite mask.
    void ShowOnUILayer();
    void ShowOnSceneLayer();
    void SetMasked(bool onlyInsideMasks);

    virtual void Dispose();

    const tamuAssetItem& TamuAssetCfg;

protected:
    void SaveOrder(bool ifSaveOrder, int baseOrder, int lastOrder);

private:
    void SetLayers(int layer, int sortingLayer);

    Ref<Node> root;
    Ref<HitGroup> hitGroup;
    TamuRenderOrder renderOrder;
};

using TamuCustomView = AbsTamuView;

/// A view of the class that the row names.
std::unique_ptr<AbsTamuView> MakeView(Node* sceneRoot, const tamuAssetItem& assetCfg);

}
