/*
 * Takes a box from idle through open to opened, playing one clip for each state, and gives out its
 * piece in the last.
 */
#include "puzzles/cathedral/Cathedralbox_CB.h"

#include "puzzles/cathedral/CathedralSounds.h"

namespace confetti {
namespace {

constexpr const char* CLOSED_ANIM = "idle";
constexpr const char* OPENNING_ANIM = "open";
constexpr const char* OPENED_ANIM = "opened";

}

void Cathedralbox_CB::AddEvent()
{
    OnFirstEntry(&Cathedralbox_CB::OnSceneLoadedHandle);
    OnOwnTap(&Cathedralbox_CB::OnClickHandle);
}

void Cathedralbox_CB::OnSceneLoadedHandle()
{
    ChangeBoxState(EBoxState::idle);
    goInstrument->SetActive(false);
}

void Cathedralbox_CB::OnClickHandle(const TamuGesture& gesture)
{
    // The back door never counts as a tap on the box, whatever its state.
    if (gesture.Holds(colbg) || !ClickCheckValidate())
        return;
    // While the state is open neither branch fits, so taps during the clip cannot start Open twice
    // or take the piece early.
    if (boxState == EBoxState::idle)
        Run(Open());
    else if (boxState == EBoxState::opened && goInstrument->ActiveSelf())
        CollectPiece(TargetCollectedId(), goInstrument);
}

Routine Cathedralbox_CB::Open()
{
    ChangeBoxState(EBoxState::open);
    PlaySound(Sound::BoxOpens);
    RevealUnlessCollected(TargetCollectedId(), goInstrument);

    co_await amt_box->Finished(OPENNING_ANIM);
    ChangeBoxState(EBoxState::opened);
}

void Cathedralbox_CB::ChangeBoxState(EBoxState newState)
{
    // Indexed by the enum's value, so both must keep one order: opened is 2, and picks
    // OPENED_ANIM.
    constexpr const char* clips[] = {CLOSED_ANIM, OPENNING_ANIM, OPENED_ANIM};
    boxState = newState;
    amt_box->SetTrigger(clips[static_cast<int>(newState)]);
}

}
