/*
 * Keeps a row for each found piece and runs the drawer that shows them. The toggle is the one
 * switch for the drawer: Shut merely turns it off, and PanelStateChange answers with sound,
 * animation and the idle wait. Rows come from the player's record or from PUZZLE_ITEM_COLLECTED,
 * and each change to them refreshes the arrows.
 */
#include "screens/hud/PuzzleBag.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Extensions.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "framework/saves/PlayerManager.h"
#include "screens/hud/PuzzleItem.h"

namespace confetti {
namespace {

constexpr int OpenSound = 11010;
constexpr int ShutSound = 11011;
constexpr const char* SHOW_ANIM_NAME = "show";
constexpr const char* HIDE_ANIM_NAME = "hide";
constexpr std::size_t RowsInView = 4;
/// Within this share of its length from an end, the list counts as being there.
constexpr float EndThreshold = 0.02f;

}

void PuzzleBag::Init(Node& hud)
{
    rowTemplate = hud.Need("AdaptedObjects/piece_row");
    effects = hud.Need("effects");
    drawer = GetNode()->Need<Animator>();
    toggle = GetNode()->Need<Toggle>("switch");
    list = GetNode()->Need<ScrollRect>("itemSV");

    toggle->ValueChanged.Add(this, &PuzzleBag::PanelStateChange);
    list->ValueChanged.Add(this, &PuzzleBag::UpdateUpDownArrowState);
    Listen(ZQGameEvent::PUZZLE_ITEM_COLLECTED, this, &PuzzleBag::OnCollectedPuzzleItemHandle);
    Listen(ZQGameEvent::BAG_PUZZLE_PANEL_OPERATED, this, [this] { lastUsed = Time::Now(); });
}

void PuzzleBag::InitPuzzleBags()
{
    // Removing a row shortens `rows`, so this takes the last one until none is left instead of
    // iterating over them.
    while (!rows.empty())
        RemovePuzzleItem(*rows.back());
    for (const int pieceId : Player().Bag.BagUnitIds)
        AddNewPuzzleItem(pieceId);
}

void PuzzleBag::Shut()
{
    toggle->SetOn(false);
}

void PuzzleBag::AddNewPuzzleItem(int pieceId)
{
    auto* row = rowTemplate->Clone(list->Content()->GetNode())->Add<PuzzleItem>();
    row->Init(*this, *list, *effects);
    row->LoadData(pieceId);
    rows.emplace_back(row);
    UpdateUpDownArrowState();
}

void PuzzleBag::RemovePuzzleItem(PuzzleItem& row)
{
    RemoveFirst(rows, &row);
    row.GetNode()->Destroy();
    UpdateUpDownArrowState();
}

void PuzzleBag::PanelStateChange(bool on)
{
    PlaySound(on ? OpenSound : ShutSound);
    drawer->SetTrigger(on ? SHOW_ANIM_NAME : HIDE_ANIM_NAME);
    // A wait left over from the last opening must not shut the drawer early.
    idleClose.Stop();
    if (on)
        idleClose = StartRoutine(this, ShutWhenIdle());
}

Routine PuzzleBag::ShutWhenIdle()
{
    co_await drawer->Finished(SHOW_ANIM_NAME);
    // The last use may be long past, and without this the drawer would shut as soon as it had
    // opened.
    lastUsed = Time::Now();
    co_await Until([this] { return Time::Now() - lastUsed >= BAG_PANEL_DURATION; });
    Shut();
}

void PuzzleBag::OnCollectedPuzzleItemHandle(int pieceId)
{
    AddNewPuzzleItem(pieceId);
    GetNode()->Need<Animator>("switch/face")->SetTrigger("gulp");
}

void PuzzleBag::UpdateUpDownArrowState()
{
    // Four rows fit, so arrows appear from the fifth on. The height is 1 at the top and 0 at the
    // bottom: at 0.99 only the lower arrow shows, at 0.5 both do.
    const bool scrolls = rows.size() > RowsInView;
    const float height = list->NormalizedPosition().y;
    GetNode()->Need("bg/up")->SetActive(scrolls && height < 1 - EndThreshold);
    GetNode()->Need("bg/down")->SetActive(scrolls && height > EndThreshold);
    GetNode()->Need("bg/empty")->SetActive(rows.empty());
}

}
