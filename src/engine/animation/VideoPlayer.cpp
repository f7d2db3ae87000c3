/*
 * Plays a film by running the Animator on an instantiated prefab, and ends it when the normalized
 * time reaches 1. SetClip loads the prefab inactive, Prepare readies it through a deferred call,
 * and Play, Pause and Stop then switch the animator, its node and the soundtrack together. What a
 * call may do depends on `state`, whose declared order matters because IsPrepared and Position
 * compare it with >=.
 */
#include "engine/animation/VideoPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"

namespace confetti {

void ClipVideoPlayer::Load(const Data& data)
{
    clipPath = data["clip"].String();
    playOnEnable = data["play"].Bool();
}

void ClipVideoPlayer::Awake()
{
    film = nullptr;
    soundtrack = GetNode()->GetOrAdd<AudioSource>();
    SetClip(clipPath);
}

void ClipVideoPlayer::OnEnable()
{
    // A paused film stays paused when the component is enabled again; a finished one starts over.
    if (playOnEnable && state != State::Paused)
        Play();
}

void ClipVideoPlayer::Update()
{
    if (state == State::Playing && film->NormalizedTime() >= 1) {
        // Set before Ended is raised, so that a handler calling Play starts the film again.
        state = State::Over;
        film->SetEnabled(false);
        Ended();
    }
}

void ClipVideoPlayer::SetClip(const std::string& path)
{
    soundtrack->Stop();
    if (film)
        film->GetNode()->Destroy();
    clipPath = path;
    // While Preparing, the state stays as it is, and the pending FinishPreparing judges the new
    // film instead.
    if (IsPrepared()) {
        playWhenPrepared = playOnEnable && IsRunning();
        state = State::Unprepared;
    }

    if (const auto prefab = path.empty() ? nullptr : Resources::Load<Prefab>(path)) {
        Node* root = prefab->Instantiate(GetNode());
        root->SetActive(false);
        // A prefab without an animator on its root is dropped here; the failure is raised later,
        // in FinishPreparing.
        film = root->Get<Animator>();
        if (film)
            film->Event.Add(this, &ClipVideoPlayer::PlaySound);
        else
            root->Destroy();
    }
}

float ClipVideoPlayer::Length() const
{
    return film ? film->ClipLength(film->State()) : 0;
}

float ClipVideoPlayer::Position() const
{
    return state >= State::Playing ? film->NormalizedTime() * Length() : 0;
}

void ClipVideoPlayer::Prepare()
{
    if (state != State::Unprepared)
        return;
    state = State::Preparing;
    After(this, 0, [this] { FinishPreparing(); });
}

void ClipVideoPlayer::FinishPreparing()
{
    // Cleared on failure too, so that preparing another clip later does not start it unasked.
    const bool play = std::exchange(playWhenPrepared, false);
    state = film ? State::Stopped : State::Unprepared;
    if (!film) {
        Log::Warning("the video \"{}\" cannot be played", clipPath);
        Failed();
    } else if (play) {
        Play();
    }
}

void ClipVideoPlayer::Play()
{
    if (!IsPrepared()) {
        playWhenPrepared = true;
        return Prepare();
    }
    // From Stopped or Over the clip is started afresh. From Paused only a sound that Pause
    // interrupted goes on; one that had already ended stays silent.
    if (state == State::Stopped || state == State::Over)
        film->Play(film->State());
    else if (state == State::Paused && std::exchange(soundPaused, false))
        soundtrack->Play();
    state = State::Playing;
    film->SetEnabled(true);
    film->GetNode()->SetActive(true);
}

void ClipVideoPlayer::Pause()
{
    // This also calls off a Play that still waits for the preparation.
    playWhenPrepared = false;
    if (state != State::Playing)
        return;
    state = State::Paused;
    film->SetEnabled(false);
    // Asked before the soundtrack is paused, since a paused source no longer counts as playing.
    soundPaused = soundtrack->IsPlaying();
    soundtrack->Pause();
}

void ClipVideoPlayer::Stop()
{
    playWhenPrepared = false;
    if (!IsPrepared())
        return;
    // The animator is not rewound here: Position reads 0 while Stopped, and the next Play starts
    // the clip again.
    state = State::Stopped;
    film->GetNode()->SetActive(false);
    soundtrack->Stop();
}

void ClipVideoPlayer::PlaySound(const std::string& path)
{
    // A source left paused would resume its old voice in Play, so it is stopped before it gets the
    // new clip.
    soundtrack->Stop();
    soundtrack->clip = Resources::Load<AudioClip>(path);
    if (soundtrack->clip)
        soundtrack->Play();
    else
        Log::Error("the video \"{}\" names the missing sound \"{}\"", clipPath, path);
}

}
