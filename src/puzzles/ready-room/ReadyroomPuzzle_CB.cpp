/*
 * Fills a frame's places as their pieces are used and brings out a diamond after the last. Each
 * use redraws its place and sends an event, and the listener here checks whether all are in. The
 * look is worked out from the used and collected pieces, so nothing about it is stored.
 */
#include "puzzles/ready-room/ReadyroomPuzzle_CB.h"

#include "engine/core/Node.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int Keepsakes[] = {Piece::Necklace, Piece::Garter, Piece::Handkerchief, Piece::Shoes};

constexpr const char* HIDDEN_ANIM = "hidden";
constexpr const char* SHOW_ANIM = "show";
constexpr const char* SHOWN_ANIM = "shown";
constexpr const char* HIDE_ANIM = "hide";

// Three of the four used gives false, and so do all four once the diamond is collected.
bool IsDiamondDue()
{
    return std::ranges::all_of(Keepsakes, IsUsed) && !IsCollected(Piece::ReadyRoomDiamond);
}

}

void ReadyroomPuzzle_CB::AddEvent()
{
    OnFirstEntry(&ReadyroomPuzzle_CB::InitPuzzleState);
    for (const int piece : Keepsakes)
        OnPieceUsed(piece, PlaceOf(piece)->Need<Collider2D>(), [this, piece] { Fill(piece); });
    Listen(ZQGameEvent::READYROOM_PUZZLE_TRIGGER_ONE, this, [this] {
        if (IsDiamondDue())
            Run(ShowDiamond());
    });
    OnOwnTap(colDiamond, &ReadyroomPuzzle_CB::OnDiamondTapped);
}

void ReadyroomPuzzle_CB::ShowPlace(int piece)
{
    Node* place = PlaceOf(piece);
    // Read from the bag, so the piece must already count as used when Fill calls this.
    const bool filled = IsUsed(piece);
    place->Need("on")->SetActive(filled);
    place->Need("off")->SetActive(!filled);
    place->Need<Collider2D>()->SetEnabled(!filled);
}

void ReadyroomPuzzle_CB::InitPuzzleState()
{
    for (const int piece : Keepsakes)
        ShowPlace(piece);
    // A diamond left behind earlier is on show at once, without the animation.
    amtPuzzle->SetTrigger(IsDiamondDue() ? SHOWN_ANIM : HIDDEN_ANIM);
}

void ReadyroomPuzzle_CB::Fill(int piece)
{
    ShowPlace(piece);
    PlaySmokeEffAtPos(PlaceOf(piece)->Need("on")->Position());
    Dispatch(ZQGameEvent::READYROOM_PUZZLE_TRIGGER_ONE);
}

Routine ReadyroomPuzzle_CB::ShowDiamond()
{
    amtPuzzle->SetTrigger(SHOW_ANIM);
    co_await amtPuzzle->Finished(SHOW_ANIM);
    // OnDiamondTapped accepts a tap only in this state, so the diamond cannot be taken while it is
    // still appearing.
    amtPuzzle->SetTrigger(SHOWN_ANIM);
    PlayFlareEffAtPos(colDiamond->GetNode()->Position());
}

void ReadyroomPuzzle_CB::OnDiamondTapped()
{
    if (amtPuzzle->State() != SHOWN_ANIM)
        return;
    CollectPiece(Piece::ReadyRoomDiamond, colDiamond->GetNode());
    amtPuzzle->SetTrigger(HIDE_ANIM);
}

}
