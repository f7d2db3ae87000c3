#pragma once

#include "framework/audio/AudioModule.h"

namespace confetti {

/// A sound that loops until it is stopped, started anew, or its owner is gone.
class LoopSound {
public:
    LoopSound() = default;
    LoopSound(const LoopSound&) = delete;
    ~LoopSound() { Stop(); }

    /// The id 0 is silence.
    void Start(int soundId)
    {
        Stop();
        if (soundId != 0)
            clip = PlayLoop(soundId);
    }
    void Stop()
    {
        if (clip)
            StopSound(std::exchange(clip, {}));
    }

    explicit operator bool() const { return static_cast<bool>(clip); }
    /// For its volume, and to pause it.
    const AudioClipBase* operator->() const { return &clip; }

private:
    AudioClipBase clip;
};

}
