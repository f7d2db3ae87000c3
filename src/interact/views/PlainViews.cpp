/*
 * Views that collect what they draw when they are built, so that reordering is a walk over a list.
 * Things added below the root afterwards are therefore not numbered. The outfit view also loads
 * its sprites and finds them by name, and the head-wear view keeps two lists that can be laid
 * separately.
 */
#include "interact/views/PlainViews.h"

#include "config/DataManager.h"
#include "engine/animation/Armature.h"

namespace confetti {
namespace {

template <class T>
std::vector<Ref<Sorted>> ListOf(Node* node)
{
    if (!node)
        return {};
    const std::vector<T*> found = node->GetAllInChildren<T>();
    return {found.begin(), found.end()};
}

int LayList(const std::vector<Ref<Sorted>>& list, int baseOrder)
{
    // From base 10, three entries get 12, 13 and 14. Entries that are gone take no number, and an
    // empty list still answers 11.
    int order = baseOrder + 1;
    for (Sorted* sorted : list)
        if (sorted)
            sorted->SetSortingOrder(++order);
    return order;
}

const tamuClothesItem& ClothesRow(int id)
{
    static const tamuClothesItem nothing;
    const tamuClothesItem* row = DataManager::Instance().GetTamuClothesItemByID(id);
    return row ? *row : nothing;
}

}

void ListedView::ReOrder(int baseOrder, bool ifSaveOrder)
{
    SaveOrder(ifSaveOrder, baseOrder, LayList(listed, baseOrder));
}

SkelanimView::SkelanimView(Node* sceneRoot, const tamuAssetItem& assetCfg) : ListedView(sceneRoot, assetCfg)
{
    // The active state is read once, here. An armature that is switched on later is not in the
    // list. The sorting group lets a whole armature be ordered by one number.
    for (Armature* armature : TrsTamu()->GetAllInChildren<Armature>())
        if (armature->GetNode()->ActiveSelf())
            listed.push_back(armature->GetNode()->GetOrAdd<SortingGroup>());
}

TamuSpritesView::TamuSpritesView(Node* sceneRoot, const tamuAssetItem& assetCfg) : ListedView(sceneRoot, assetCfg)
{
    listed = ListOf<SpriteRenderer>(TrsTamu());
}

// ClothesSprites is loaded from the path in ClothesCfg, so ClothesCfg must stay declared first.
TamuClothesView::TamuClothesView(Node* sceneRoot, const tamuAssetItem& assetCfg)
    : ListedView(sceneRoot, assetCfg), ClothesCfg(ClothesRow(assetCfg.clothesId)),
      ClothesSprites(Sprite::LoadAll(ClothesCfg.clothesResPath))
{
    listed = ListOf<Renderer>(TrsTamu()->Need("clothes"));
}

SpritePtr TamuClothesView::SpriteNamed(const std::string& name) const
{
    for (const SpritePtr& sprite : ClothesSprites)
        if (sprite->name == name)
            return sprite;
    return nullptr;
}

TamuHeadwearForeBackView::TamuHeadwearForeBackView(Node* sceneRoot, const tamuAssetItem& assetCfg)
    : AbsTamuView(sceneRoot, assetCfg), BackNode(TrsTamu()->Find("back")),
      fore(ListOf<Renderer>(TrsTamu()->Find("fore"))), back(ListOf<Renderer>(BackNode))
{
}

void TamuHeadwearForeBackView::ReOrder(int baseOrder, bool ifSaveOrder)
{
    // The back half goes first, so the fore half is drawn over it. From base 10, two back pictures
    // get 13 and 14 and one fore picture gets 16, which saves 11 to 16.
    SaveOrder(ifSaveOrder, baseOrder, ForeReorder(BackReorder(baseOrder + 1)));
}

int TamuHeadwearForeBackView::ForeReorder(int baseOrder)
{
    return LayList(fore, baseOrder);
}

int TamuHeadwearForeBackView::BackReorder(int baseOrder)
{
    return LayList(back, baseOrder);
}

void TamuHeadwearForeBackView::ShowBack(bool show)
{
    if (BackNode)
        BackNode->SetActive(show);
}

}
