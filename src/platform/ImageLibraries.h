#pragma once

#include "engine/render/Devices.h"

namespace confetti {

/// A PNG or JPEG file read by its own library, which reads the frame first: nothing is decoded of one that
/// `ImageHeader::IsBelievable` refuses. A JPEG frame longer than `largestSide` is decoded at the smallest of the
/// library's scales that still leaves it at least that long; any other comes at its full size. A file that asks for
/// more work than a real picture does is refused as soon as it does, and a decode gives up soon after `abandoned` is
/// stopped. Several threads may call it at once.
OutsidePixels ReadOutsideImage(std::string_view bytes, int largestSide, std::stop_token abandoned = {});

}
