/*
 * Works a locked door and the things behind it that depend on its being open. The door enters
 * itself in an engine-wide slot in Init, and the static IsOpen looks it up there and reads whether
 * its "on" node is active. Using the keycard unlocks and swings the door, and later taps swing it
 * again. SetOpen dispatches each new state, which the glass wall follows, while the hatch and the
 * lamp ask IsOpen when they are tapped.
 */
#include "puzzles/cathedral/CathedralDoors.h"

#include "engine/core/Engine.h"
#include "puzzles/cathedral/CathedralSounds.h"

namespace confetti {
namespace {

constexpr const char* CLOSED_ANIM_NAME = "closed";
constexpr const char* OPEN_ANIM_NAME = "open";
constexpr const char* OPENED_ANIM_NAME = "opened";
constexpr const char* CLOSE_ANIM_NAME = "close";

/// The game's one locked door.
Ref<CathedralLockedDoor_CB>& CathedralDoor()
{
    return Engine::System<Ref<CathedralLockedDoor_CB>>();
}

}

// The door

bool CathedralLockedDoor_CB::IsOpen()
{
    return CathedralDoor() && CathedralDoor()->goOn->ActiveSelf();
}

void CathedralLockedDoor_CB::AddEvent()
{
    // Only the position is reset: a keycard used earlier still counts, so a tap is then enough to
    // open the door.
    OnFirstEntry([this] { SetOpen(false); });
    OnPieceUsed(RelatedPuzzlePropId, colDoor, &CathedralLockedDoor_CB::Unlock);
    OnOwnTap([this] {
        if (IsUsed(RelatedPuzzlePropId))
            Swing();
    });
}

void CathedralLockedDoor_CB::Init()
{
    CathedralDoor() = this;
}

void CathedralLockedDoor_CB::Unlock()
{
    PlaySmokeEffAtPos(goOn->Position());
    PlaySound(Sound::DoorUnlocks);
    // Carries the piece's id, so that only hints whose row names that piece come to an end.
    Dispatch(ZQGameEvent::TRIGGER_LOCKED_TIPS, RelatedPuzzlePropId);
    Swing();
}

void CathedralLockedDoor_CB::Swing()
{
    PlaySound(Sound::DoorSwings);
    SetOpen(!goOn->ActiveSelf());
}

void CathedralLockedDoor_CB::SetOpen(bool open)
{
    // The two nodes are kept opposite, and "on" is the state that IsOpen and Swing read.
    goOn->SetActive(open);
    goOff->SetActive(!open);
    Dispatch(ZQGameEvent::CATHEDRAL_DOOR_STATE, open);
}

// Its hint

void CathedralDoorTip_CB::AddEvent()
{
    OnFirstEntry([this] {
        if (!Puzzles().IsDone(TargetPuzzleEvent()))
            hint.Start();
    });
    Listen(ZQGameEvent::TRIGGER_LOCKED_TIPS, this, &CathedralDoorTip_CB::ReceiveTriggerHandle);
}

void CathedralDoorTip_CB::ReceiveTriggerHandle(int pieceId)
{
    if (pieceId == CustomBehaviourCfg.relatedIntVal)
        hint.End();
}

// The hatch

void CathedralKeyholeDoor_CB::AddEvent()
{
    OnFirstEntry(&CathedralKeyholeDoor_CB::OnSceneLoadedHandle);
    OnOwnTap(&CathedralKeyholeDoor_CB::OnClickHandle);
}

void CathedralKeyholeDoor_CB::OnSceneLoadedHandle()
{
    colKey->GetNode()->SetActive(!IsCollected(Piece::WallKey));
    // The key cannot be touched until Swing opens the hatch.
    colKey->SetEnabled(false);
    amtKeyhole->SetTrigger(CLOSED_ANIM_NAME);
}

void CathedralKeyholeDoor_CB::OnClickHandle(const TamuGesture& gesture)
{
    if (!CathedralLockedDoor_CB::IsOpen())
        return;
    // The key is tried before the hatch, and can be taken even while the hatch is still swinging.
    if (gesture.Holds(colKey))
        CollectPiece(Piece::WallKey, colKey->GetNode());
    else if (gesture.Holds(colDoor) && !swinging.IsRunning())
        swinging = Run(Swing());
}

Routine CathedralKeyholeDoor_CB::Swing()
{
    // Flipped before the wait, so the key is within reach as soon as the hatch starts to open, and
    // out of it as soon as it starts to shut.
    isOpen = !isOpen;
    colKey->SetEnabled(isOpen);
    amtKeyhole->SetTrigger(isOpen ? OPEN_ANIM_NAME : CLOSE_ANIM_NAME);
    PlaySound(Sound::HatchSwings);
    co_await amtKeyhole->Finished(isOpen ? OPENED_ANIM_NAME : CLOSE_ANIM_NAME);
}

// The lamp

void CathedralHideroomLightCtrl_CB::ClickHandle()
{
    if (CathedralLockedDoor_CB::IsOpen())
        ClickChangeLightIntensity_CB::ClickHandle();
}

// The glass wall

void CathedralHideroomMask_CB::AddEvent()
{
    // The door's SetOpen(false) on first entry arrives here too, and puts the wall up.
    Listen(ZQGameEvent::CATHEDRAL_DOOR_STATE, this, [this](bool open) { goMask->SetActive(!open); });
}

}
