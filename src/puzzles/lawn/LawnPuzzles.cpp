/*
 * Wires taps and used pieces to the frame, the box and the spirit. On entry each puzzle reads its
 * progress from which pieces are collected or used, so what is shown agrees with the bag. The
 * spirit's waking also goes out as an event, which ends the hint of its dream.
 */
#include "puzzles/lawn/LawnPuzzles.h"

#include "framework/audio/Sounds.h"

namespace confetti {
namespace {

constexpr int PictureTurnsSound = 21003;

constexpr const char* KeyPicture = "r";
constexpr const char* LOCK_ANIM_NAME = "hd1";
constexpr const char* UNLOCK_ANIM_NAME = "hd2";

}

// The frame

void LawnPhotographFrame_CB::AddEvent()
{
    OnFirstEntry([this] { colKey->GetNode()->SetActive(!IsCollected(Piece::FrameKey)); });
    OnOwnTap(&LawnPhotographFrame_CB::OnClickHandle);
}

void LawnPhotographFrame_CB::OnClickHandle(const TamuGesture& gesture)
{
    // Taps are dropped while a picture turns, so two turns never overlap.
    if (turning.IsRunning() || !gesture.FirstCollider)
        return;
    Node* touched = gesture.FirstCollider->GetNode();
    // The button's node name is also the animator's trigger: a tap on "r" fires "r", waits for "r"
    // to finish and then reveals the key.
    if (touched->Parent() == trsLabel)
        turning = Run(TurnUp(touched->name));
    else if (gesture.Holds(colKey))
        CollectPiece(Piece::FrameKey, touched);
}

// The name is taken by value because it is still read after the wait.
Routine LawnPhotographFrame_CB::TurnUp(std::string picture)
{
    PlaySound(PictureTurnsSound);
    amtFrame->SetTrigger(picture);

    co_await amtFrame->Finished(picture);
    if (picture == KeyPicture)
        RevealUnlessCollected(Piece::FrameKey, colKey->GetNode());
}

// The box

void LawnBox_CB::AddEvent()
{
    Cathedralbox_CB::AddEvent();
    OnOwnTap(colFrontdoor, [this] { hint.Prolong(); });
    // The key is accepted only while the box is idle.
    TakePiece(
        this, Piece::FrameKey, colFrontdoor, [this] { Unlock(); }, [this] { return BoxState() == EBoxState::idle; });
}

void LawnBox_CB::OnSceneLoadedHandle()
{
    Cathedralbox_CB::OnSceneLoadedHandle();
    if (!IsUsed(Piece::FrameKey))
        hint.Start();
}

// The box opens at once, without another tap.
void LawnBox_CB::Unlock()
{
    PlaySmokeEffAtPos(colFrontdoor->GetNode()->Position());
    hint.End();
    Run(Open());
}

// The spirit

void TamuDraggerTreeSprite::AddEvent()
{
    OnFirstEntry([this] { SetUnlocked(IsUsed(Piece::Lamp)); });
    OnOwnTap([this] {
        if (!ifUnlock)
            Dispatch(ZQGameEvent::TRIGGER_LOCKED_TIPS, Piece::Lamp);
    });
    TakePiece(
        this, Piece::Lamp, DragCollider, [this] { Wake(); }, [this] { return !ifUnlock; });
}

// IsGrip and the lamp's condition read the flag, so it must change together with the animation.
void TamuDraggerTreeSprite::SetUnlocked(bool unlocked)
{
    ifUnlock = unlocked;
    dbAnim->Play(unlocked ? UNLOCK_ANIM_NAME : LOCK_ANIM_NAME);
}

/// The lamp's key is the diamond's too, so a game that ends while it flies finds it in the bag at the next start.
void TamuDraggerTreeSprite::Wake()
{
    // Unlocking comes first: from here the spirit can be gripped and refuses another lamp.
    SetUnlocked(true);
    PlaySound(Sound::Unlocked);
    Dispatch(ZQGameEvent::LAWN_SPIRIT_UNLOCKED);
    CollectPiece(Piece::LawnDiamond, TrsTamu()->Position());
}

void SpiritPuzzleTip_CB::AddEvent()
{
    CathedralDoorTip_CB::AddEvent();
    Listen(ZQGameEvent::LAWN_SPIRIT_UNLOCKED, this, [this] { hint.End(); });
}

}
