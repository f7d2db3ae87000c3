/*
 * Lets a piece be pulled out of the bag, offered to the scene, and then used up or brought back.
 * TryPullOut moves the row to the effects layer, LetGo offers the piece, and a refusal or a lost
 * finger leads to FlyBack. The row stays in the bag's list while it is out, until RemovePuzzleItem
 * ends it.
 */
#include "screens/hud/PuzzleItem.h"

#include "config/DataManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "framework/GameCore.h"
#include "framework/audio/Sounds.h"
#include "framework/events/GameEvents.h"
#include "interact/TamuInteractManager.h"
#include "screens/hud/PuzzleBag.h"

namespace confetti {
namespace {

constexpr float ROLLBACK_ANIM_DURATION = 0.4f;
constexpr float ChineseNameSize = 20;
constexpr float EnglishNameSize = 23;
/// A carried piece is larger, so that it shows around the finger.
constexpr float CarriedScale = 1.4f;

/// True if something of the shown scene at that point takes the piece.
bool OfferPiece(int pieceId, Vec2 screenPoint)
{
    Hits hits = Interact().Raycast(Ray::Through(Interact().TamuCam(), screenPoint));
    // Hits on colliders without an owner are dropped. If none remain, nobody is asked and the
    // piece counts as refused.
    std::erase_if(hits, [](const RaycastHit2D& hit) { return !Interact().OwnerOf(hit.collider); });
    return !hits.empty() && Ask(ZQGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, {hits, pieceId});
}

}

void PuzzleItem::Init(PuzzleBag& owner, ScrollRect& scrollView, Node& carriedOn)
{
    bag = &owner;
    list = &scrollView;
    effects = &carriedOn;
}

void PuzzleItem::LoadData(int piece)
{
    pieceId = piece;
    GetNode()->name = std::to_string(piece);
    const puzzlePropItem* cfg = DataManager::Instance().GetPuzzlePropItemByID(piece);
    // Without an entry the row keeps the template's text and picture, but it still has its id.
    if (!cfg)
        return;
    auto* name = GetNode()->Need<Text>("txtName");
    name->text = cfg->In(GameCore::LanguageKey());
    name->style.size = GameCore::LanguageKey() == "cn" ? ChineseNameSize : EnglishNameSize;
    GetNode()->Need<Image>("icon")->SetSprite(Resources::Load<Sprite>(cfg->puzzleItemPath));
}

void PuzzleItem::OnTouch(Touch)
{
    Dispatch(ZQGameEvent::BAG_PUZZLE_PANEL_OPERATED);
}

bool PuzzleItem::TryPullOut(Vec2 movement)
{
    // Movements of (5, 3) and (5, -5) pull the piece out, while (3, 5) and anything to the left
    // scroll the list.
    if (movement.x <= 0 || movement.x < std::abs(movement.y))
        return false;
    Node& row = *GetNode();
    row.SetParent(effects);
    // The piece now lies under the finger and would otherwise catch the UI's raycasts itself.
    row.Add<CanvasGroup>()->blocksRaycasts = false;
    row.Need("plate")->SetActive(false);
    row.Need("txtName")->SetActive(false);
    row.Need("icon")->SetLocalXY({0, 0});
    ScaleTo(this, &row, Vec3(CarriedScale), 0.15f);
    return true;
}

void PuzzleItem::LetGo(Vec2 screenPoint)
{
    if (!OfferPiece(pieceId, screenPoint)) {
        StartRoutine(this, FlyBack());
        return;
    }
    bag->RemovePuzzleItem(*this);
    Dispatch(ZQGameEvent::PUZZLE_ITEM_USED, pieceId);
    PlaySound(Sound::PieceUsed);
}

void PuzzleItem::TakenAway(Vec2)
{
    StartRoutine(this, FlyBack());
}

Routine PuzzleItem::FlyBack()
{
    const float leftEdge = effects->Need<RectTransform>()->LocalRect().min.x;
    ScaleTo(this, GetNode(), Vec3(1), ROLLBACK_ANIM_DURATION);
    co_await LocalMoveTo(this, GetNode(), {leftEdge, 0, 0}, ROLLBACK_ANIM_DURATION);
    // The pulled-out row has lost its plate, name and place in the list, so a new one replaces it.
    // Removal comes last because it destroys the node this routine belongs to.
    bag->AddNewPuzzleItem(pieceId);
    bag->RemovePuzzleItem(*this);
}

}
