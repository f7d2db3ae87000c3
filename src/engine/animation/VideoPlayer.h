#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <string>

namespace confetti {

class Animator;
class AudioSource;

/// Shows a film at its node. Nothing is seen before Play or after Stop.
class VideoPlayer : public Component {
public:
    /// Stops, and takes the film at that resource path, which then has to be prepared.
    virtual void SetClip(const std::string& path) = 0;
    /// In seconds; 0 without a film.
    virtual float Length() const = 0;
    virtual float Position() const = 0;

    /// In a later step it is prepared, or raises Failed.
    virtual void Prepare() = 0;
    virtual bool IsPrepared() const = 0;

    /// Starts, or goes on after Pause. It prepares first if it has to.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Also rewinds.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    /// The last picture stays.
    Signal<> Ended;
    /// The film cannot be shown, so Ended will not come.
    Signal<> Failed;
};

/// Its films are drawings with an animator on the root, whose first clip is played. That clip's events are the resource
/// paths of sounds. Content calls it "VideoPlayer", with the members `clip` and `play`.
class ClipVideoPlayer final : public VideoPlayer {
public:
    void Load(const Data& data) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetClip(const std::string& path) override;
    float Length() const override;
    float Position() const override;
    void Prepare() override;
    bool IsPrepared() const override { return state >= State::Stopped; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override { return state == State::Playing; }

private:
    enum class State { Unprepared, Preparing, Stopped, Playing, Paused, Over };

    void FinishPreparing();
    void PlaySound(const std::string& path);

    std::string clipPath;
    Ref<Animator> film;
    Ref<AudioSource> soundtrack;
    State state = State::Unprepared;
    bool playOnEnable = false, playWhenPrepared = false, soundPaused = false;
};

}
