/*
 * Picks the view class by the asset's type number. The result is not null even for an unknown
 * type, so callers need no fallback of their own.
 */
#include "engine/core/Log.h"
#include "interact/views/PlainViews.h"
#include "interact/views/TamuRoleView.h"

namespace confetti {

std::unique_ptr<AbsTamuView> MakeView(Node* sceneRoot, const tamuAssetItem& assetCfg)
{
    using Parts = TamuFakeRoleView::Parts;
    switch (static_cast<ETamuViewType>(assetCfg.assetType)) {
    case ETamuViewType::Role:
        return std::make_unique<TamuRoleView>(sceneRoot, assetCfg);
    case ETamuViewType::Clothes:
        return std::make_unique<TamuClothesView>(sceneRoot, assetCfg);
    case ETamuViewType::Sprites:
        return std::make_unique<TamuSpritesView>(sceneRoot, assetCfg);
    case ETamuViewType::Custom:
        // Leaves the switch for the plain view at the end, without the error that unknown types
        // log.
        break;
    case ETamuViewType::Skelanim:
        return std::make_unique<SkelanimView>(sceneRoot, assetCfg);
    // Both types can share one view, since it copes with a missing fore or back node: that half's
    // list is then empty.
    case ETamuViewType::HeadWear:
    case ETamuViewType::ForeBackHeadwear:
        return std::make_unique<TamuHeadwearForeBackView>(sceneRoot, assetCfg);
    case ETamuViewType::NoHeadEmptyRoleModel:
        return std::make_unique<TamuFakeRoleView>(sceneRoot, assetCfg, Parts{.head = false, .body = true});
    case ETamuViewType::NoBodyEmptyHeadRoleModel:
        return std::make_unique<TamuFakeRoleView>(sceneRoot, assetCfg, Parts{.head = true, .body = false});
    case ETamuViewType::NormalFakeRole:
        return std::make_unique<TamuFakeRoleView>(sceneRoot, assetCfg, Parts{.head = true, .body = true});
    // The number comes from the table and the cast does not check it, so values outside the enum
    // land here, as does Invalid. The unit still appears, with its tree numbered by the default
    // walk.
    default:
        Log::Error("asset {} has the unknown view type {}", assetCfg.id, assetCfg.assetType);
    }
    return std::make_unique<TamuCustomView>(sceneRoot, assetCfg);
}

}
