#pragma once

#include "engine/audio/IAudioDevice.h"

namespace confetti {

/// The system's default sound output, or null when there is none.
std::unique_ptr<IAudioDevice> OpenAudioDevice();

}
