/*
 * Packs units into gifts and takes them out again, with GiftStash keyed by the gift's unit index.
 * A tap on a gift moves its content into the scene, puts it where the gift is and rolls the gift
 * back. Separately, a lid's holder shows or hides the contents of a box.
 */
#include "props/ready-room/Gifts.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "framework/AssetbundleModule.h"
#include "framework/timing/KelvoHelper.h"
#include "holders/TamuHolderGiftArea.h"

namespace confetti {
namespace {

constexpr int UnwrapSound = 22003;
constexpr const char* COMMON_TEX_PREFIX = "images/tamuscene/readyroom/";
constexpr const char* GiftsImgArray[] = {"Zhun_wu1_27", "Zhun_wu1_28", "Zhun_wu1_29"};

}

void GiftTemplate_CB::AddEvent()
{
    OnOwnStillTap(&GiftTemplate_CB::Unwrap);
    // ChangeOutfit is virtual, so the call through this pointer reaches the override: a
    // DefaultPackedGift_CB keeps its own wrapping when the event comes.
    OnOwn(ZQGameEvent::CHANGE_GIFT_OUTFIT, &GiftTemplate_CB::ChangeOutfit);
}

void GiftTemplate_CB::ChangeOutfit()
{
    Need<SpriteRenderer>("img")->sprite =
        AssetbundleModule::LoadAsset<Sprite>(std::string(COMMON_TEX_PREFIX) + Random::Pick(GiftsImgArray));
}

void GiftTemplate_CB::Unwrap()
{
    // Another finger may be carrying it, or have carried it off since this one came down.
    const auto* dragger = As<TamuDraggerDecorator>();
    if (!IsInShownScene() || (dragger && dragger->IsDragged()))
        return;
    const TamuIndex gift = UnitIndex();
    ITamuUnit* content = GiftStash::Instance().TakeOut(gift);
    if (!content)
        return;
    Log::Debug("还原了");

    content->ChangeCurSceneToTargetScene(UnitInScene());
    content->ReturnToSceneRoot();
    content->LoadUnitBaseData();
    // The offset is taken off so that the content's drop point, not its origin, meets the gift's:
    // a drop root at (3, 1) and an offset of (0, -0.5) put the content at (3, 1.5).
    content->TrsTamu()->SetXY(Vec2(TrsDropRoot()->Position()) - content->DropNodeOffset());
    content->TrsTamu()->SetActive(true);
    PlaySmokeEffAtPos(TrsTamu()->Position());
    PlaySound(UnwrapSound);

    Dispatch(EGameEvent::START_MOVE_DRAGGER, gift);
    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, gift);
    // Set just for the length of LetGo, so that whatever runs within that call can tell that this
    // unit came out of a gift.
    GiftStash::Instance().unwrapped = content->UnitIndex();
    LetGo(*content);
    GiftStash::Instance().unwrapped.reset();
}

void DefaultPackedGift_CB::Init()
{
    if (ITamuUnit* content = SpawnUnit(CustomBehaviourCfg.relatedIntVal, TrsTamu()->Position()))
        GiftStash::Instance().Wrap(UnitIndex(), *content);
}

void GiftboxSyncState_CB::AddEvent()
{
    OnFirstEntry(&GiftboxSyncState_CB::FindBox);
    EveryFrame(this, [this] {
        // Null until FindBox has run, and for good if it finds no holder.
        if (boxContents)
            boxContents->SetActive(ContainedUnits().Count() == 0);
    });
}

void GiftboxSyncState_CB::FindBox()
{
    const ITamuUnit* box = Neighbour(CustomBehaviourCfg.relatedIntVal);
    if (const auto* holder = box ? box->As<TamuHolderDecorator>() : nullptr)
        boxContents = holder->HoldRoot();
    else
        Log::Error("{} finds no holder {} in its scene", TamuUnitCfg().unitName, CustomBehaviourCfg.relatedIntVal);
}

}
