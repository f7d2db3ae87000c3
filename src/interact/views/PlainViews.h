#pragma once

#include "engine/render/Renderer.h"
#include "interact/views/AbsTamuView.h"

namespace confetti {

/// A view that lays a list which it made once, and so walks no tree.
class ListedView : public AbsTamuView {
public:
    using AbsTamuView::AbsTamuView;
    void ReOrder(int baseOrder, bool ifSaveOrder) override;

protected:
    std::vector<Ref<Sorted>> listed;
};

/// Lays its active armatures.
class SkelanimView final : public ListedView {
public:
    SkelanimView(Node* sceneRoot, const tamuAssetItem& assetCfg);
};

/// Lays its sprites.
class TamuSpritesView final : public ListedView {
public:
    TamuSpritesView(Node* sceneRoot, const tamuAssetItem& assetCfg);
};

/// An outfit as it lies loose. It also has the pictures that whoever wears it shows.
class TamuClothesView final : public ListedView {
public:
    TamuClothesView(Node* sceneRoot, const tamuAssetItem& assetCfg);

    /// Null if the outfit has none of that name.
    SpritePtr SpriteNamed(const std::string& name) const;

    const tamuClothesItem& ClothesCfg;

private:
    std::vector<SpritePtr> ClothesSprites;
};

/// Head-wear in two halves, so that a head can be drawn between them.
class TamuHeadwearForeBackView final : public AbsTamuView {
public:
    TamuHeadwearForeBackView(Node* sceneRoot, const tamuAssetItem& assetCfg);

    void ReOrder(int baseOrder, bool ifSaveOrder) override;
    /// These lay one half, and answer the last order used.
    int ForeReorder(int baseOrder);
    int BackReorder(int baseOrder);
    void ShowBack(bool show);

private:
    Ref<Node> BackNode;
    std::vector<Ref<Sorted>> fore, back;
};

}
