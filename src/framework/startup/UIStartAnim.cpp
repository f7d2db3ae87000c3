/*
 * Plays the story panel as one routine that starts in OnShow, waits for the animator to finish,
 * reports to the caller and closes the panel. Meanwhile the animator's cues reach OnCue, which
 * turns the pictures and plays the sounds.
 */
#include "framework/startup/UIStartAnim.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "framework/audio/AudioModule.h"
#include "framework/audio/Sounds.h"

namespace confetti {
namespace {

constexpr const char* AMT_NAME = "idle";
constexpr const char* PPT_ANIM_NAME = "hd";

}

void UIStartAnim::OnInit()
{
    amt_startAnim = GetNode()->GetInChildren<Animator>();
    amt_startAnim->Event.Add(this, &UIStartAnim::OnCue);
    dbPpt = GetNode()->GetInChildren<Armature>();
    dbPpt->Hold(PPT_ANIM_NAME);
}

void UIStartAnim::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    if (const auto* story = std::any_cast<DStartAnim>(&data))
        WinCoroutine = StartRoutine(this, Tell(*story));
}

void UIStartAnim::OnClose()
{
    UIBase::OnClose();
    // A panel closed before the animation has finished never calls FinishHandle, because the
    // routine that would call it ends here.
    WinCoroutine.Stop();
}

// Takes the data by value: the routine outlives the call of OnShow, and with it the reference
// given there.
Routine UIStartAnim::Tell(DStartAnim data)
{
    amt_startAnim->SetTrigger(AMT_NAME);
    co_await amt_startAnim->Finished(AMT_NAME);
    if (data.FinishHandle)
        data.FinishHandle();
    Close();
}

void UIStartAnim::OnCue(const std::string& cue)
{
    if (cue == "TriggerAnimatorEvent") {
        dbPpt->Play(PPT_ANIM_NAME, 1);
        PlaySound(Sound::StoryTune);
    } else if (cue == "ShowWeddingMask") {
        PlaySound(Sound::StoryCloses);
    }
}

}
