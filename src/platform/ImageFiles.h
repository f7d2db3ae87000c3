#pragma once

#include "engine/render/Devices.h"

#include <memory>

namespace confetti {

/// The decoder that the window provides, which reads PNG and JPEG files and writes PNG files, for what has no window.
std::unique_ptr<ImageDecoder> MakeImageDecoder();

}
