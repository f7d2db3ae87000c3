/*
 * Carries a clue from a desk's scroll to a floor of tiles and on to a rising DJ desk, all by
 * events. The scroll's panel is given a callback that announces the find, and the floor records
 * it. After each accepted tap the floor compares its tiles with the pattern, and a match locks
 * them and raises the desk.
 */
#include "puzzles/seashore/SeashorePuzzles.h"

#include "framework/Extensions.h"
#include "framework/panels/GUIModule.h"
#include "holders/SeashoreSounds.h"
#include "screens/UICathedralTips.h"

#include <algorithm>

namespace confetti {
namespace {

/// The tiles that must be lit, counted from 1.
constexpr int GridRes[] = {2, 3, 5, 8, 10, 11};
constexpr float GRID_ANIM_DURATION = 0.2f;

constexpr const char* IDLE_ANIM_NAME = "idle";
constexpr const char* SHOW_ANIM_NAME = "show";

bool IfFoundTips()
{
    return Puzzles().IsDone(EPuzzleEvent::FOUND_GRID_TIP);
}

}

bool TamuHolderSeashoreRightDesk::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    const Collider2D* hit = current.value.collider;
    return hit == colTips || hit == colOn || hit == colOff;
}

void TamuHolderSeashoreRightDesk::AddEvent()
{
    OnOwnTap(colOff, [this] { ChangeState(true); });
    OnOwnTap(colOn, [this] { ChangeState(false); });
    OnOwnTap(colTips, &TamuHolderSeashoreRightDesk::ShowTip);
}

// Opening hides the "off" node, shows the "on" node and lets the scroll be tapped; closing does
// the reverse.
void TamuHolderSeashoreRightDesk::ChangeState(bool open)
{
    colOff->GetNode()->SetActive(!open);
    colOn->GetNode()->SetActive(open);
    colTips->SetEnabled(open);
}

void TamuHolderSeashoreRightDesk::ShowTip() const
{
    // Another finger may have closed the curtain meanwhile.
    if (!colTips->IsEnabled())
        return;
    Gui().ShowPanel(UIPanelID::CathedralTips,
                    UICathedralTips::DTips{UICathedralTips::SeashoreScroll,
                                           [] { Dispatch(ZQGameEvent::FOUND_SEASHORE_GRID_TIPS); }});
}

void PlatformGrid_CB::AddEvent()
{
    OnOwnTap(&PlatformGrid_CB::OnClickHandle);
    Listen(ZQGameEvent::FOUND_SEASHORE_GRID_TIPS, this, [] {
        // The find is recorded once, however often the scroll is read. The tiles are not compared
        // here, but at the next tap on one.
        if (!IfFoundTips())
            Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, {EPuzzleEvent::FOUND_GRID_TIP, PuzzleManager::VAL_TRUE});
    });
    Listen(ZQGameEvent::PLATFORM_GRID_RES_RIGHT, this, [this] {
        for (const GridItem& tile : Grids)
            tile.colTrigger->SetEnabled(false);
    });
}

void PlatformGrid_CB::Init()
{
    // The order of the children gives the positions that GridRes counts, so moving a tile in the
    // scene changes the pattern.
    for (const Node* tile : TrsTamu()->Children()) {
        auto* look = tile->GetInChildren<SpriteRenderer>();
        look->GetNode()->SetActive(true);
        // Invisible to match lit, which starts false.
        look->color.a = 0;
        Grids.push_back({tile->Need<Collider2D>(), look});
    }
}

void PlatformGrid_CB::OnClickHandle(const TamuGesture& gesture)
{
    const auto tile = std::ranges::find_if(Grids, [&](const GridItem& item) { return gesture.Holds(item.colTrigger); });
    // A finger may have been resting on it since before the tiles were locked.
    if (tile == Grids.end() || tile->fade.IsRunning() || !tile->colTrigger->IsEnabled())
        return;
    tile->lit = !tile->lit;
    // lit has already changed, so the comparison below does not wait for the fade. The handle
    // makes this tile ignore taps for the 0.2 seconds it lasts.
    tile->fade = FadeTo(this, tile->spImg, tile->lit ? 1.0f : 0.0f, GRID_ANIM_DURATION);
    if (ShowsPattern() && IfFoundTips())
        Dispatch(ZQGameEvent::PLATFORM_GRID_RES_RIGHT);
}

bool PlatformGrid_CB::ShowsPattern() const
{
    int position = 0;
    // Tile 1 is not in the list and must be dark, while tile 2 is and must be lit. One tile too
    // many fails just like one too few.
    for (const GridItem& tile : Grids)
        if (tile.lit != Contains(GridRes, ++position))
            return false;
    return true;
}

bool TamuHolderPlatformDJ::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider == colDiamond;
}

void TamuHolderPlatformDJ::AddEvent()
{
    Listen(ZQGameEvent::PLATFORM_GRID_RES_RIGHT, this, [this] {
        // The desk rises only from idle, so a repeated event does not start it again.
        if (amtMain->State() == IDLE_ANIM_NAME)
            Run(Rise());
    });
    OnOwnTap(colDiamond, [this] { CollectPiece(Piece::SeashoreDiamond, colDiamond->GetNode()); });
}

void TamuHolderPlatformDJ::Init()
{
    amtMain->SetTrigger(IDLE_ANIM_NAME);
    colDiamond->GetNode()->SetActive(false);
}

Routine TamuHolderPlatformDJ::Rise()
{
    amtMain->SetTrigger(SHOW_ANIM_NAME);
    PlaySound(Sound::Ratchet);
    // An uncollected diamond is already visible during the rise.
    colDiamond->GetNode()->SetActive(!IsCollected(Piece::SeashoreDiamond));

    co_await amtMain->Finished(SHOW_ANIM_NAME);
    // Checks again, because the diamond may have been taken during the wait.
    RevealUnlessCollected(Piece::SeashoreDiamond, colDiamond->GetNode());
}

}
