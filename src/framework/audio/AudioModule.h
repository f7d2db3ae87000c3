#pragma once

#include "engine/core/Signal.h"
#include "framework/IModule.h"

#include <string>

namespace confetti {

class ObjectPool;
struct LiveSound;

enum class EAudioFinHandleType {
    /// Released when it has played to its end.
    Default = 1,
    /// Loops until it is stopped.
    Circulate,
    /// Plays once, and is kept until it is stopped.
    Customize,
};

enum class EAudioPlayType {
    /// A live sound of the same clip is used again.
    Unique = 1,
    Multiple,
};

using AudioFinishHandle = std::function<void()>;

/// A handle to one sound. Once that sound has been released, and before there is one, it is false and does nothing.
class AudioClipBase {
public:
    AudioClipBase() = default;

    explicit operator bool() const { return !sound.expired(); }
    bool operator==(const AudioClipBase& other) const { return sound.lock() == other.sound.lock(); }

    /// The sound id, or 0.
    int AudioCfgID() const;
    bool IsPlaying() const;
    bool IsPausing() const;
    bool Mute() const;
    bool Loop() const;
    float Volume() const;
    float Pitch() const;

    void SetMute(bool mute) const;
    void SetLoop(bool loop) const;
    void SetVolume(float volume) const;
    void SetPitch(float pitch) const;
    void Play() const;
    void Pause() const;
    /// Silences it but keeps it; StopSound lets it go.
    void Stop() const;

private:
    friend class AudioModule;
    explicit AudioClipBase(std::weak_ptr<LiveSound> sound) : sound(std::move(sound)) {}

    std::weak_ptr<LiveSound> sound;
};

/// Plays every sound and all music, by the ids of the tamuAudio table. An id that it lacks plays nothing.
class AudioModule final : public IModule {
public:
    AudioModule();
    ~AudioModule() override;

    /// The callback runs when a Default sound has ended by itself, even if whoever gave it is gone: see WhileAlive.
    AudioClipBase PlaySound(int id, AudioFinishHandle finished, EAudioFinHandleType ending, EAudioPlayType instancing);
    AudioClipBase PlaySound(int id, const std::string& path, AudioFinishHandle finished, EAudioFinHandleType ending,
                            EAudioPlayType instancing);
    void StopSound(const AudioClipBase& handle);

    /// Replaces the music. The tune that is already playing goes on as it is.
    void PlayBgm(int id, float volume);
    const AudioClipBase& CurBgm() const { return bgm; }

    // These act on the sounds that are live now; later ones start unmuted, at volume 1 and pitch 1.
    bool Mute() const { return mute; }
    void SetMute(bool muted);
    float Volume() const { return volume; }
    void SetVolume(float factor);
    float Pitch() const { return pitch; }
    void SetPitch(float factor);
    void PauseAllAudios();
    void ResumeAllAudios();

    /// Oldest first.
    std::vector<AudioClipBase> LiveSounds() const;
    /// Raised with the id whenever a sound starts to play.
    Signal<int> SoundStarted;

    void Update() override;

private:
    AudioClipBase FindByPath(const std::string& path) const;

    std::unique_ptr<ObjectPool> pool;
    std::vector<std::shared_ptr<LiveSound>> live;
    AudioClipBase bgm;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
};

AudioModule& Audio();

/// Plays a sound once.
AudioClipBase PlaySound(int id, EAudioPlayType instancing = EAudioPlayType::Multiple);
/// Plays a sound again and again, until StopSound.
AudioClipBase PlayLoop(int id, EAudioPlayType instancing = EAudioPlayType::Multiple);
void StopSound(const AudioClipBase& handle);

}
