/*
 * Plays the hut door's opening clip forwards or backwards, and turns the wheel by the finger's
 * angle around its hub. A tap flips isOpen at once, and the clip's completion reads it again to
 * choose what plays next.
 */
#include "props/seashore/BeachHut.h"

#include "holders/SeashoreSounds.h"

#include <glm/trigonometric.hpp>

namespace confetti {
namespace {

constexpr const char* OPEN_ANIM_NAME = "dj";
constexpr const char* ON_ANIM_NAME = "lakai";
constexpr const char* OFF_ANIM_NAME = "hd";

}

void SeashoreDoor_CB::AddEvent()
{
    OnOwnTap(&SeashoreDoor_CB::OnClickHandle);
    dbDoor->Completed.Add(this, &SeashoreDoor_CB::OnAnimationEventHandler);
}

void SeashoreDoor_CB::Init()
{
    dbDoor->Play(OFF_ANIM_NAME);
}

void SeashoreDoor_CB::OnClickHandle()
{
    isOpen = !isOpen;
    goOn->SetActive(isOpen);
    goOff->SetActive(!isOpen);
    PlaySound(Sound::HutDoor);

    // In mid-swing it turns round where it is.
    const bool swinging = dbDoor->State() == OPEN_ANIM_NAME && dbDoor->IsPlaying();
    dbDoor->SetTimeScale(isOpen ? 1.0f : -1.0f);
    if (!swinging)
        dbDoor->Play(OPEN_ANIM_NAME, 1);
}

void SeashoreDoor_CB::OnAnimationEventHandler(const std::string& clip)
{
    if (clip != OPEN_ANIM_NAME)
        return;
    // The same clip completes after opening and after closing, so its name cannot tell which it
    // was.
    if (isOpen)
        dbDoor->Play(ON_ANIM_NAME, 1);
    else
        dbDoor->Play(OFF_ANIM_NAME);
}

void SeashoreWheel_CB::AddEvent()
{
    OnOwnDragStart(&SeashoreWheel_CB::OnBeginDragHandle);
    OnOwnDrag(&SeashoreWheel_CB::OnDraggingHandle);
}

void SeashoreWheel_CB::OnBeginDragHandle(const TamuGesture& gesture)
{
    SetLatestGestureFingerIndex(gesture.FingerIndex);
    // A wheel at 30 degrees gripped at a bearing of 100 gets a lead of -70. When the finger
    // reaches 120, the wheel is at 50, so it does not jump when gripped.
    lead = target->LocalAngles().z - Bearing(gesture);
    PlaySound(Sound::Ratchet);
}

void SeashoreWheel_CB::OnDraggingHandle(const TamuGesture& gesture)
{
    if (gesture.FingerIndex == LatestGestureFingerIndex())
        target->SetLocalAngles({0, 0, Bearing(gesture) + lead});
}

float SeashoreWheel_CB::Bearing(const TamuGesture& gesture) const
{
    const Vec2 spoke = gesture.WorldPos - Vec2(target->Position());
    // The bearing leaps between 180 and -180 on the hub's left, but that is a full turn and the
    // wheel looks the same.
    return glm::degrees(std::atan2(spoke.y, spoke.x));
}

}
