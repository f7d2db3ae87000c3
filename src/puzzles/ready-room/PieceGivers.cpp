/*
 * Shuts a crown case and a door on first entry and hands over the piece behind each when that
 * piece is tapped. A tap opens the case, while the door waits for the event of a finished game. A
 * piece already collected is not revealed again.
 */
#include "puzzles/ready-room/PieceGivers.h"

#include "engine/core/Node.h"

namespace confetti {
namespace {

constexpr int DoorSlidesSound = 20004;

constexpr const char* CLOSED_ANIM_NAME = "closed";
constexpr const char* OPEN_ANIM_NAME = "open";
constexpr const char* ON_ANIM_NAME = "on";
constexpr const char* OFF_ANIM_NAME = "off";

}

void ReadyroomCrownCase_CB::AddEvent()
{
    OnFirstEntry(&ReadyroomCrownCase_CB::Close);
    OnOwnTap(colCover, &ReadyroomCrownCase_CB::Open);
    OnOwnTap(colNecklace, [this] { CollectPiece(Piece::Necklace, colNecklace->GetNode()); });
}

void ReadyroomCrownCase_CB::Close()
{
    amtCrown->SetTrigger(CLOSED_ANIM_NAME);
    colNecklace->GetNode()->SetActive(false);
}

void ReadyroomCrownCase_CB::Open()
{
    // Only the closed state accepts a tap, so an open case is not opened again.
    if (amtCrown->State() != CLOSED_ANIM_NAME)
        return;
    amtCrown->SetTrigger(OPEN_ANIM_NAME);
    RevealUnlessCollected(Piece::Necklace, colNecklace->GetNode());
}

void MoleDoor_CB::AddEvent()
{
    OnFirstEntry(&MoleDoor_CB::Close);
    Listen(ZQGameEvent::WhAC_A_MOLE_GAME_FINISHED, this, [this] {
        // Clearing the flag lets one finished game open the door; further ones do nothing until
        // Close sets it again.
        if (std::exchange(readyToOpen, false))
            Run(Open());
    });
    OnOwnTap(colShoe, [this] { CollectPiece(Piece::Shoes, colShoe->GetNode()); });
}

void MoleDoor_CB::Close()
{
    amtDoor->SetTrigger(OFF_ANIM_NAME);
    colShoe->GetNode()->SetActive(false);
    readyToOpen = true;
}

Routine MoleDoor_CB::Open()
{
    amtDoor->SetTrigger(OPEN_ANIM_NAME);
    PlaySound(DoorSlidesSound);
    // The shoes are revealed as the door starts to slide, not at its end.
    RevealUnlessCollected(Piece::Shoes, colShoe->GetNode());

    co_await amtDoor->Finished(OPEN_ANIM_NAME);
    amtDoor->SetTrigger(ON_ANIM_NAME);
}

}
