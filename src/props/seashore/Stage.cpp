/*
 * Drives a stage whose backdrop and music answer taps, and a floor of flares that are lit or put
 * out one at a time. A loudspeaker tap changes nothing by itself: it dispatches the opposite of
 * soundOn, and the listener then sets the flag, the effects, the speakers and the clip together.
 * While the music is on, a routine keeps the scene's own tune at volume zero, and gives the volume
 * back once soundOn drops or away is set.
 */
#include "props/seashore/Stage.h"

#include "engine/animation/Animator.h"
#include "framework/AssetbundleModule.h"
#include "holders/SeashoreSounds.h"

namespace confetti {
namespace {

constexpr const char* IMG_PATH = "images/tamuscene/seashore/";
constexpr const char* SpArr[] = {"Hai_cbg_1", "Hai_cbg_2", "Hai_cbg_3", "Hai_cbg_4"};

constexpr const char* IDLE_ANIM_NAME = "idle";
constexpr const char* PLAY_ANIM_NAME = "play";
constexpr const char* FLARE_ANIM_NAME = "flare";

void ChangeFlareState(Node& flare, bool lit)
{
    flare.Need("light")->SetActive(lit);
    flare.Need<Animator>()->SetTrigger(lit ? FLARE_ANIM_NAME : IDLE_ANIM_NAME);
}

}

bool TamuHolderSeashorePlatform::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return !GetHolderFilterCondition(current.value);
}

void TamuHolderSeashorePlatform::AddEvent()
{
    OnOwnTap(Need<Collider2D>("bgcollider"), &TamuHolderSeashorePlatform::ShowNextBackdrop);
    for (const Node* speaker : trsSounds->Children())
        OnOwnTap(speaker->GetInChildren<Collider2D>(),
                 [this] { Dispatch(ZQGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND, !soundOn); });
    // Sends the unchanged state again, because StateReset pauses the clip but leaves soundOn
    // alone; the handler clears away and resumes the music if it was on.
    OnEveryEntry([this] { Dispatch(ZQGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND, soundOn); });
    Listen(ZQGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND, this, &TamuHolderSeashorePlatform::UpdateSoundStateHandle);
}

void TamuHolderSeashorePlatform::ShowNextBackdrop()
{
    // Wraps round the four names: from index 3, (3 + 1) % 4 gives 0.
    curbgInd = (curbgInd + 1) % std::size(SpArr);
    spBg->sprite = AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_PATH) + SpArr[curbgInd]);
}

void TamuHolderSeashorePlatform::UpdateSoundStateHandle(bool on)
{
    soundOn = on;
    away = false;
    goLEff->SetActive(on);
    goREff->SetActive(on);
    for (Node* speaker : trsSounds->Children()) {
        speaker->Need<Animator>("sound")->SetTrigger(on ? PLAY_ANIM_NAME : IDLE_ANIM_NAME);
        speaker->Need("ring")->SetActive(on);
    }

    if (!on)
        soundClip->Pause();
    else if (soundClip)
        soundClip->Play();
    else
        soundClip.Start(Sound::DanceMusic);
    // One hush at a time: a second would read the volume as 0, and later "restore" that.
    if (on && !hushing.IsRunning())
        hushing = Run(HushSceneMusic());
}

/// The two tunes would not be in step.
Routine TamuHolderSeashorePlatform::HushSceneMusic()
{
    // On entry, the scene's tune may still be to start.
    co_await NextFrame();
    const AudioClipBase theme = Audio().CurBgm();
    const float volume = theme.Volume();
    theme.SetVolume(0);
    while (soundOn && !away)
        co_await NextFrame();
    theme.SetVolume(volume);
}

void TamuHolderSeashorePlatform::StateReset()
{
    TamuHolderAreaDropper::StateReset();
    // Ends the hush loop although soundOn may still be true.
    away = true;
    soundClip->Pause();
}

bool TamuHolderPlatformFront::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return !IsTrigger(current.value.collider);
}

void TamuHolderPlatformFront::Init()
{
    for (Node* child : Need("flares")->Children()) {
        const Ref<Node> flare = child;
        ChangeFlareState(*flare, false);
        // The light node's active state is the only record of whether a flare is lit.
        OnOwnTap(flare->Need<Collider2D>(), [flare] { ChangeFlareState(*flare, !flare->Need("light")->ActiveSelf()); });
    }
}

}
