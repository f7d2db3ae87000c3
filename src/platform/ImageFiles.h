#pragma once

#include "engine/render/Devices.h"

#include <memory>

namespace confetti {

/// Reads and writes PNG and JPEG files, as the window does.
std::unique_ptr<ImageDecoder> MakeImageDecoder();

}
