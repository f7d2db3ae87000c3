/*
 * Raises a bear when two things hold at once: the mirror shows its print and the bear is in the
 * matching pose. The mirror reports by event, the bear checks again whenever the print or a
 * finished pose changes matters, and the cushion copies the bear's movement frame by frame. The
 * diamond is revealed on the event that ends the rise.
 */
#include "puzzles/makeup-room/BearStatue.h"

#include "framework/timing/KelvoHelper.h"

#include <array>

namespace confetti {
namespace {

constexpr int BearStatueUnit = 15070;
constexpr int BearRisesSound = 24002;

// Taps step through these in order. TARGET_ANIM must be among them; it is fifth, so the fifth
// accepted tap reaches it, and then every sixth one after that.
constexpr std::array<std::string_view, 6> BearAnims{"dj1", "dj1_1", "dj1_2", "dj2_3", "dj2_4", "dj2_5"};
constexpr std::string_view TARGET_ANIM = "dj2_4";
constexpr const char* IDLE_ANIM = "idle";
constexpr const char* MOVE_ANIM = "move";

}

// The mirror

bool MakeupTableBearPrint_CB::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider == colMirror;
}

void MakeupTableBearPrint_CB::AddEvent()
{
    OnOwnTap(colMirror, [this] {
        const bool show = !goBearPrint->ActiveSelf();
        ShowPrint(show);
        Dispatch(ZQGameEvent::UPDATE_BEARPRINT_STATE, show);
    });
}

void MakeupTableBearPrint_CB::ShowPrint(bool show)
{
    goBearPrint->SetActive(show);
    psFlare->SetPlaying(show);
}

// The bear

void MakeupBearStatue_CB::AddEvent()
{
    OnOwnTap(&MakeupBearStatue_CB::StrikeNextPose);
    dbBear->Completed.Add(this, [this] {
        ifCurAnimFinish = true;
        RiseIfPosed();
    });
    // The pose's name is set when it starts, so showing the print can raise the bear before the
    // pose has finished.
    Listen(ZQGameEvent::UPDATE_BEARPRINT_STATE, this, [this](bool shown) {
        ifTriggered = shown;
        RiseIfPosed();
    });
}

void MakeupBearStatue_CB::Init()
{
    amtBear->SetTrigger(IDLE_ANIM);
}

void MakeupBearStatue_CB::StrikeNextPose()
{
    // The flag starts false and is cleared by each accepted tap, so a tap counts only after the
    // armature has reported a completed animation.
    if (!std::exchange(ifCurAnimFinish, false))
        return;
    // Index 0 gives "dj1" and index 4 "dj2_4"; index 6 wraps round to "dj1".
    curDbAnim = BearAnims[index++ % BearAnims.size()];
    dbBear->Play(curDbAnim, 1);
}

void MakeupBearStatue_CB::RiseIfPosed()
{
    if (ifTriggered && curDbAnim == TARGET_ANIM && bearState != EBearState::move)
        Run(Rise());
}

Routine MakeupBearStatue_CB::Rise()
{
    // Set before the wait, so RiseIfPosed cannot start a second rise. Nothing sets it back to
    // idle.
    bearState = EBearState::move;
    amtBear->SetTrigger(MOVE_ANIM);
    PlaySound(BearRisesSound);

    co_await amtBear->Finished(MOVE_ANIM);
    Dispatch(ZQGameEvent::BEAR_STATUE_MOVEUP_FINISHED);
}

// The cushion

bool TamuHolderBearStatueArea::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider == colDiamond;
}

void TamuHolderBearStatueArea::AddEvent()
{
    OnFirstEntry(&TamuHolderBearStatueArea::FindStatue);
    EveryFrame(this, [this] { FollowStatue(); });
    Listen(ZQGameEvent::BEAR_STATUE_MOVEUP_FINISHED, this,
           [this] { RevealUnlessCollected(Piece::MakeupRoomDiamond, colDiamond->GetNode()); });
    OnOwnTap(colDiamond, [this] { CollectPiece(Piece::MakeupRoomDiamond, colDiamond->GetNode()); });
}

void TamuHolderBearStatueArea::FindStatue()
{
    colDiamond->GetNode()->SetActive(!IsCollected(Piece::MakeupRoomDiamond));
    // Without a statue nearby the cushion stays hidden, as FollowStatue then does nothing.
    TrsTamu()->SetActive(false);
    if (ITamuUnit* statue = Neighbour(BearStatueUnit))
        statueIns = statue->As<MakeupBearStatue_CB>();
    // Keeps the gap between the two: with the cushion at y 3 and the bear at 5 it is -2, so a bear
    // at 9 puts the cushion at 7.
    if (statueIns)
        offsetFromStatue = TrsTamu()->Position() - statueIns->trsMain->Position();
}

void TamuHolderBearStatueArea::FollowStatue()
{
    if (!statueIns)
        return;
    TrsTamu()->SetActive(statueIns->BearState() == MakeupBearStatue_CB::EBearState::move);
    TrsTamu()->SetPosition(statueIns->trsMain->Position() + offsetFromStatue);
}

}
