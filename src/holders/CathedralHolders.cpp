#include "holders/CathedralHolders.h"

namespace confetti {
namespace {

constexpr int AltarUnlocksSound = 20006;

constexpr const char* DOWN_ANIM = "down";
constexpr const char* MOVE_UP_ANIM = "moveup";
constexpr const char* UP_ANIM = "up";
constexpr const char* MOVE_DOWN_ANIM = "movedown";

}

// The altar

bool TamuHolderCathedralFrontTable::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    const Collider2D* hit = current.value.collider;
    return hit == colKeyhole || hit == colTable || hit == colInstrument;
}

void TamuHolderCathedralFrontTable::AddEvent()
{
    OnFirstEntry(&TamuHolderCathedralFrontTable::InitLocalState);
    OnPieceUsed(Piece::WallKey, colKeyhole, &TamuHolderCathedralFrontTable::Unlock);
    OnOwnTap(colKeyhole, [this] { hint.Prolong(); });
    OnOwnTap(colTable, &TamuHolderCathedralFrontTable::RaiseOrLower);
    OnOwnTap(colInstrument, [this] { CollectPiece(Piece::Harp, colInstrument->GetNode()); });
}

void TamuHolderCathedralFrontTable::InitLocalState()
{
    ShowLock(!IsUsed(Piece::WallKey));
    colInstrument->GetNode()->SetActive(!IsCollected(Piece::Harp));
    amtMain->SetTrigger(DOWN_ANIM);
    Dispatch(ZQGameEvent::INIT_CATHEDRAL_FRONTTABLE_POS, amtMain->GetNode());
    Dispatch(ZQGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE, false);
}

void TamuHolderCathedralFrontTable::ShowLock(bool locked)
{
    colKeyhole->GetNode()->SetActive(locked);
    colTable->GetNode()->SetActive(!locked);
    locked ? hint.Start() : hint.End();
}

void TamuHolderCathedralFrontTable::Unlock()
{
    PlaySmokeEffAtPos(colKeyhole->GetNode()->Position());
    PlaySound(AltarUnlocksSound);
    ShowLock(false);
    Run(Raise());
}

void TamuHolderCathedralFrontTable::RaiseOrLower()
{
    if (amtMain->State() == DOWN_ANIM)
        Run(Raise());
    else if (amtMain->State() == UP_ANIM)
        Run(Lower());
}

Routine TamuHolderCathedralFrontTable::Raise()
{
    amtMain->SetTrigger(MOVE_UP_ANIM);
    Dispatch(ZQGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE, true);

    co_await amtMain->Finished(MOVE_UP_ANIM);
    amtMain->SetTrigger(UP_ANIM);
    RevealUnlessCollected(Piece::Harp, colInstrument->GetNode());
}

Routine TamuHolderCathedralFrontTable::Lower()
{
    amtMain->SetTrigger(MOVE_DOWN_ANIM);

    co_await amtMain->Finished(MOVE_DOWN_ANIM);
    amtMain->SetTrigger(DOWN_ANIM);
    Dispatch(ZQGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE, false);
}

// The treasure room's floor

void TamuHolderWeddingCaseFloor::AddEvent()
{
    Listen(ZQGameEvent::CATHEDRAL_DOOR_STATE, this, &TamuHolderWeddingCaseFloor::CathedralDoorStateHandle);
}

void TamuHolderWeddingCaseFloor::CathedralDoorStateHandle(bool open)
{
    ifDoorOpened = open;
    for (const ITamuUnit* unit : ContainedUnits().All())
        Dispatch(EGameEvent::UPDATE_DRAGGER_VALID_STATE, {unit->UnitIndex(), open});
}

std::optional<int> TamuHolderWeddingCaseFloor::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    return ifDoorOpened ? TamuHolderAreaDropper::CanPlacerPutOnThisHolder(placer) : std::nullopt;
}

void TamuHolderWeddingCaseFloor::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderAreaDropper::RemovePlacer(placer);
    // A doll leaves even from behind the shut door: it goes back to the strip when the scene is left.
    Dispatch(EGameEvent::UPDATE_DRAGGER_VALID_STATE, {placer.UnitIndex(), true});
}

}
