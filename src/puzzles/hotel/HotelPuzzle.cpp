/*
 * Lets a painting call a balloon without either knowing the other: the press of the painting's
 * button goes out as an event, and the balloon starts its arrival on it. The painting's changes of
 * state go through one setter, which keeps the animator and the button's collider in step. What is
 * on view at entry follows from whether the diamond has been collected.
 */
#include "puzzles/hotel/HotelPuzzle.h"

namespace confetti {
namespace {

constexpr int PaintingSwingsSound = 20004;
constexpr int BalloonArrivesSound = 23014;

constexpr const char* ARRIVE_ANIM_NAME = "hd1";
constexpr const char* DRIFT_ANIM_NAME = "hd2";
constexpr const char* OFFER_ANIM_NAME = "hd3";

}

// The painting

void HotelWallPaint_CB::AddEvent()
{
    OnFirstEntry(&HotelWallPaint_CB::OnSceneLoadedHandle);
    OnOwnTap(&HotelWallPaint_CB::StopTwinkling);
    OnOwnTap(colDoor, [this] {
        if (!std::exchange(hasOpened, true))
            Run(Open());
    });
    OnOwnTap(colButton, &HotelWallPaint_CB::PressButton);
}

void HotelWallPaint_CB::OnSceneLoadedHandle()
{
    psFlare->SetPlaying(!Puzzles().IsDone(EPuzzleEvent::HOTEL_WALLPAINT_BEEN_TRIGGERED));
    // The door takes taps only while the diamond is still to be had.
    colDoor->SetEnabled(!IsCollected(Piece::HotelDiamond));
}

void HotelWallPaint_CB::StopTwinkling()
{
    constexpr EPuzzleEvent touched = EPuzzleEvent::HOTEL_WALLPAINT_BEEN_TRIGGERED;
    if (Puzzles().IsDone(touched))
        return;
    Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, {touched, PuzzleManager::VAL_TRUE});
    psFlare->Stop();
}

Routine HotelWallPaint_CB::Open()
{
    ChangePaintState(EPaintState::show);
    PlaySound(PaintingSwingsSound);
    co_await amtDoor->Finished("show");
    // The state is read again after the wait, so a change made meanwhile is not overwritten with
    // shown.
    if (paintState == EPaintState::show)
        ChangePaintState(EPaintState::shown);
}

void HotelWallPaint_CB::PressButton()
{
    // A second finger may have been on it too.
    if (paintState != EPaintState::shown)
        return;
    Dispatch(ZQGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON);
    PlaySound(PaintingSwingsSound);
    ChangePaintState(EPaintState::hide);
}

void HotelWallPaint_CB::StateReset()
{
    TamuCustomDecoratorBase::StateReset();
    // A swing cut short settles at its end: show becomes shown, so the button works, and hide
    // becomes idle. hasOpened is kept, so the door does not open a second time.
    if (paintState == EPaintState::show)
        ChangePaintState(EPaintState::shown);
    else if (paintState == EPaintState::hide)
        ChangePaintState(EPaintState::idle);
}

void HotelWallPaint_CB::ChangePaintState(EPaintState state)
{
    // Indexed by the enum's value, so the names must keep the order of EPaintState: hide is 3 and
    // picks "hide".
    constexpr const char* triggers[] = {"idle", "show", "shown", "hide"};
    paintState = state;
    amtDoor->SetTrigger(triggers[static_cast<int>(state)]);
    colButton->SetEnabled(state == EPaintState::shown);
}

// The balloon

void HotelBalloon_CB::AddEvent()
{
    OnFirstEntry(&HotelBalloon_CB::OnSceneLoadedHandle);
    // The balloon's node is active from the start of its arrival, so a later press does not start
    // another.
    Listen(ZQGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON, this, [this] {
        if (!dbAnim->GetNode()->ActiveSelf())
            Run(Arrive());
    });
    OnOwnTap(colTrigger, &HotelBalloon_CB::GiveDiamond);
}

void HotelBalloon_CB::OnSceneLoadedHandle()
{
    colTrigger->GetNode()->SetActive(false);
    dbAnim->GetNode()->SetActive(IsCollected(Piece::HotelDiamond));
    dbAnim->Play(DRIFT_ANIM_NAME);
}

Routine HotelBalloon_CB::Arrive()
{
    dbAnim->GetNode()->SetActive(true);
    dbAnim->Play(ARRIVE_ANIM_NAME, 1);
    co_await dbAnim->Finished(ARRIVE_ANIM_NAME);

    dbAnim->Play(OFFER_ANIM_NAME, 1);
    // The diamond can be tapped only from here on, once the balloon has arrived.
    RevealUnlessCollected(Piece::HotelDiamond, colTrigger->GetNode());
    PlaySound(BalloonArrivesSound);
}

void HotelBalloon_CB::GiveDiamond()
{
    if (CollectPiece(Piece::HotelDiamond, colTrigger->GetNode()))
        dbAnim->Play(DRIFT_ANIM_NAME);
}

}
