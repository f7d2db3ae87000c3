/*
 * Has a statue take its instruments and, when all are used, open a plate on a diamond. Progress is
 * not stored here but asked of IsUsed each time, so a first entry can rebuild the scene from it.
 */
#include "puzzles/cathedral/TamuCathedralStatue_CB.h"

#include "framework/audio/Sounds.h"
#include "puzzles/cathedral/CathedralSounds.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr const char* PLATE_HIDE_ANIM = "hide";
constexpr const char* PLATE_SHOW_ANIM = "show";
constexpr const char* PLATE_SHOWN_ANIM = "shown";

}

// The callbacks keep references to the entries of instruments, so those must not move while a
// piece can still be placed.
void TamuCathedralStatue_CB::AddEvent()
{
    OnFirstEntry(&TamuCathedralStatue_CB::InitStatueState);
    // Once all three are in, the statue has played and wants nothing more, not even a second copy of one of them.
    for (const InstrumentItem& instrument : instruments)
        TakePiece(
            this, instrument.piece, instrument.trigger, [this, &instrument] { TriggerTargetInstrument(instrument); },
            [this] { return !HasAllInstruments(); });
    OnOwnTap(colCat, &TamuCathedralStatue_CB::OnCatTapped);
}

TamuCathedralStatue_CB::InstrumentItem TamuCathedralStatue_CB::Slot(int index, int piece) const
{
    // One index picks both the trigger and the picture, so the children of "triggers" and "area"
    // must be in the same order.
    return {piece, Need("triggers")->Children().at(index)->Need<Collider2D>(), Need("area")->Children().at(index)};
}

bool TamuCathedralStatue_CB::HasAllInstruments() const
{
    return std::ranges::all_of(instruments, IsUsed, &InstrumentItem::piece);
}

void TamuCathedralStatue_CB::InitStatueState()
{
    for (const InstrumentItem& instrument : instruments)
        instrument.target->SetActive(IsUsed(instrument.piece));
    // Goes straight to an end state, so a finished statue does not play again.
    amtPlate->Play(HasAllInstruments() ? PLATE_SHOWN_ANIM : PLATE_HIDE_ANIM);
    colCat->GetNode()->SetActive(!IsCollected(Piece::CathedralDiamond));
}

void TamuCathedralStatue_CB::TriggerTargetInstrument(const InstrumentItem& instrument)
{
    instrument.target->SetActive(true);
    PlaySmokeEffAtPos(instrument.target->Position());
    // The piece just placed must already count as used, or the last one would not open the plate.
    if (HasAllInstruments())
        Run(OpenPlate());
}

Routine TamuCathedralStatue_CB::OpenPlate()
{
    amtPlate->Play(PLATE_SHOW_ANIM);
    PlaySound(Sound::StatuePlays);

    co_await amtPlate->Finished(PLATE_SHOW_ANIM);
    // Set only after the wait, because OnCatTapped takes this state as leave to collect.
    amtPlate->Play(PLATE_SHOWN_ANIM);
    RevealUnlessCollected(Piece::CathedralDiamond, colCat->GetNode());
    PlaySound(Sound::Unlocked);
}

void TamuCathedralStatue_CB::OnCatTapped()
{
    // The cat's node can be active before the plate opens, so being tapped is not proof enough.
    if (amtPlate->State() == PLATE_SHOWN_ANIM)
        CollectPiece(Piece::CathedralDiamond, colCat->GetNode());
}

}
