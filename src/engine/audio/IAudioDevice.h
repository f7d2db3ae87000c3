#pragma once

#include "engine/audio/AudioClip.h"

namespace confetti {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// One clip sounding on the device, until it is destroyed.
class IVoice {
public:
    virtual ~IVoice() = default;
    /// Called when it starts and in every step after that.
    virtual void Update(const VoiceSettings& settings) = 0;
};

/// Makes sounds heard. The game is the same without one.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    /// Null when the device has no voice to spare.
    virtual std::unique_ptr<IVoice> Open(const AudioClip& clip) = 0;
};

}
