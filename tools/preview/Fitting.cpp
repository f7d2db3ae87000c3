/*
 * Dresses one wearer, poses it and lets the engine settle it, so that its root can be
 * photographed. The constructor looks up each resource path in the loaded tables, makes a view of
 * it, and hands each piece to PutOn, which either gives the outfit to the wearer or hangs the
 * head-wear on it. Pose, reordering and engine steps follow once all pieces are on. The tables
 * must be loaded first, and the destructor disposes of the views.
 */
#include "preview/Fitting.h"

#include "config/DataManager.h"
#include "engine/core/Engine.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/views/PlainViews.h"

#include <fmt/core.h>

#include <stdexcept>

namespace confetti::preview {

namespace {

/// Long enough for the face to have turned from awake to asleep.
constexpr int SettlingSteps = 30;

// Searches the assets one by one for the path, so the reference points into the table itself.
const tamuAssetItem& AssetOf(const std::string& path)
{
    for (const auto& [id, asset] : DataManager::Instance().p_tamuAsset) {
        if (asset.assetPath == path)
            return asset;
    }
    throw std::runtime_error(fmt::format("{} is no unit's drawing", path));
}

/// The role whose unit is drawn so, or 0.
int RoleOf(const tamuAssetItem& asset)
{
    const DataManager& tables = DataManager::Instance();
    for (const auto& [id, role] : tables.p_tamuRole) {
        // Roles whose unit is not in the table are passed over.
        if (const tamuUnitItem* unit = tables.p_tamuUnit.Find(role.tamuUnitId); unit && unit->unitAssetID == asset.id)
            return id;
    }
    return 0;
}

/// Whatever a doll's outfit leaves out shows as bare skin or underclothes, so every outfit dresses the trunk and all
/// four limbs, if only with a shoe or a short sleeve.
void CheckPictures(const TamuClothesView& outfit)
{
    const tamuClothesItem& row = outfit.ClothesCfg;
    const std::pair<const std::string&, const char*> parts[]{{row.body, "body"},
                                                             {row.leftArm, "l_arm"},
                                                             {row.rightArm, "r_arm"},
                                                             {row.leftLeg, "l_leg"},
                                                             {row.rightLeg, "r_leg"}};
    for (const auto& [picture, part] : parts) {
        if (!outfit.SpriteNamed(picture))
            throw std::runtime_error(
                fmt::format("{} has no picture for a doll's {}", outfit.TamuAssetCfg.assetPath, part));
    }
}

}

Fitting::Fitting(const std::string& wearerPath, const std::vector<std::string>& piecePaths, Pose pose)
    : wearerView(MakeView(nullptr, AssetOf(wearerPath))), wearer(dynamic_cast<TamuRoleView*>(wearerView.get()))
{
    // A destructor does not run for a constructor that throws, so the view is disposed of by hand
    // here.
    if (!wearer) {
        wearerView->Dispose();
        throw std::runtime_error(fmt::format("{} is no doll or mannequin", wearerPath));
    }
    // The vector owns each view before PutOn sees it, and holds it by pointer, so its growth moves
    // no view.
    for (const std::string& path : piecePaths)
        PutOn(*pieces.emplace_back(MakeView(nullptr, AssetOf(path))));

    // DollBody is null for a mannequin, which therefore ignores the pose.
    if (RoleBody* body = wearer->DollBody(); body && pose == Pose::Seated)
        body->SetAsSeatedState();
    else if (body && pose == Pose::Lying)
        body->SetAsLyingState();
    wearer->ReOrder(0, true);
    for (int step = 0; step < SettlingSteps; ++step)
        Engine::Get().Step();
}

Fitting::~Fitting()
{
    // Pieces go before the wearer, since head-wear hangs below the wearer's own nodes.
    for (const auto& piece : pieces)
        piece->Dispose();
    wearer->Dispose();
}

/// As a doll's holder gives it an outfit or head-wear.
void Fitting::PutOn(AbsTamuView& piece)
{
    IRoleBody& body = wearer->MainBody();
    if (const auto* outfit = dynamic_cast<TamuClothesView*>(&piece)) {
        if (wearer->DollBody())
            CheckPictures(*outfit);
        return wearer->SetClothes(piece);
    }
    auto* headwear = dynamic_cast<TamuHeadwearForeBackView*>(&piece);
    if (!headwear)
        throw std::runtime_error(fmt::format("{} is no outfit or head-wear", piece.TamuAssetCfg.assetPath));
    // A wearer with nowhere to hang head-wear has it switched off, so that it does not stand loose
    // in the picture.
    if (!body.HeadwearRoot) {
        piece.TrsTamu()->SetActive(false);
        return;
    }
    const Vec2 offset =
        TamuHolderRoleNew::OffsetFor(piece.TamuAssetCfg.id, RoleOf(wearer->TamuAssetCfg)).value_or(Vec2(0));
    piece.TrsTamu()->SetParent(body.HeadwearRoot, false);
    piece.TrsTamu()->SetLocalPosition({offset, 0});
    headwear->ShowBack(true);
    // Both callbacks hold a bare pointer, good only while pieces keeps the view.
    body.BackHeadwearReorderAct = [headwear](int order) { return headwear->BackReorder(order); };
    body.ForeHeadwearReorderAct = [headwear](int order) { return headwear->ForeReorder(order); };
}

}
