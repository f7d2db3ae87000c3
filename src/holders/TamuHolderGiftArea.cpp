/*
 * Turns a unit put on the wrapping paper into a gift box and remembers what that box hides.
 * SetPlacerOnHolder picks between the unit itself and the box that Wrap makes for it, and the base
 * holder then seats the chosen one. The shared GiftStash links the box's index to its content's
 * index until TakeOut is called.
 */
#include "holders/TamuHolderGiftArea.h"

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace confetti {
namespace {

constexpr int GIFT_TMPL_UNIT_ID = 13079;
constexpr int WrapSound = 22002;

bool IsGiftBox(const ITamuUnit& unit)
{
    const auto* custom = unit.As<TamuCustomDecoratorBase>();
    return custom && custom->CustomType == ECustomType::GiftTemplate;
}

}

GiftStash& GiftStash::Instance()
{
    return Engine::System<GiftStash>();
}

void GiftStash::Wrap(TamuIndex gift, ITamuUnit& content)
{
    content.TrsTamu()->SetActive(false);
    content.Outermost().ChangeCurSceneToTargetScene(nullptr);
    StashUnitDict[gift] = content.UnitIndex();
}

ITamuUnit* GiftStash::TakeOut(TamuIndex gift)
{
    // Extracting removes the entry as it reads it, so a second call for the same gift gives null.
    const auto entry = StashUnitDict.extract(gift);
    return entry ? Interact().FindUnit(entry.mapped()) : nullptr;
}

Node* TamuHolderGiftArea::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    const bool staysAsItIs = IsGiftBox(placer) || GiftStash::Instance().unwrapped == placer.UnitIndex();
    return TamuHolderUntouchable::SetPlacerOnHolder(hit, staysAsItIs ? placer : Wrap(placer), holdType);
}

TamuPlacerDecoratorBase& TamuHolderGiftArea::Wrap(TamuPlacerDecoratorBase& content)
{
    const ITamuUnit* gift = SpawnUnit(GIFT_TMPL_UNIT_ID, content.TrsTamu()->Position());
    auto* box = gift ? gift->As<TamuPlacerDecoratorBase>() : nullptr;
    if (!box)
        return content;
    // Sets the box's foot where the unit's was: with that point at (3, 1) and an offset of (0,
    // -2), the box goes to (3, 3).
    box->TrsTamu()->SetXY(Vec2(content.TrsDropRoot()->Position()) - box->DropNodeOffset());

    // The unit leaves its former holder before the stash takes it out of its scene, so that holder
    // does not go on counting it.
    content.SetHolder(nullptr);
    GiftStash::Instance().Wrap(box->UnitIndex(), content);
    PlaySound(WrapSound);
    Dispatch(ZQGameEvent::GENERATE_GIFT_SAVE_ORIGIN_UNIT, {box->UnitIndex(), content.UnitIndex()});
    Dispatch(ZQGameEvent::CHANGE_GIFT_OUTFIT, content.UnitIndex());
    PlaySmokeEffAtPos(content.TrsTamu()->Position());
    return *box;
}

/// What lies here from the start is not wrapped.
void TamuHolderGiftArea::SetDefaultPlacer(TamuPlacerDecoratorBase& placer, int holdType)
{
    TamuHolderUntouchable::SetPlacerOnHolder({}, placer, holdType);
    Dispatch(ZQGameEvent::DEFAULT_GIFT_RESET_STATE, placer.UnitIndex());
}

/// Things of every height come out of gifts, so each stands on the point by its foot.
void TamuHolderGiftArea::SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node)
{
    placer.TrsTamu()->SetXY(Vec2(node->Position()) - placer.DropNodeOffset());
}

}
