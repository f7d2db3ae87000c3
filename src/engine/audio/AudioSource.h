#pragma once

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Component.h"

namespace confetti {

/// Plays one clip. Its position runs in step time, so a sound ends in the same step with or without a device.
/// Switching its node off stops it.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;

    /// Goes on after a pause, and otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

    void Animate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    State state = State::Stopped;
    float position = 0;
    std::unique_ptr<IVoice> voice;
};

}
