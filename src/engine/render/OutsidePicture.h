#pragma once

#include "engine/core/Routine.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string_view>

namespace confetti {

struct Pixels;

/// A picture that came from outside, made ready to show.
struct OutsidePicture {
    /// Whether the picture's file is to be made again, as a PNG file of what it is now, rather than kept as it came.
    /// It is asked on the decoding thread, with the file, the frame that the decoder read in it and the picture as it
    /// is now.
    using Remake = std::function<bool(std::string_view file, ImageHeader frame, const Pixels& pixels)>;

    /// Decodes the bytes of a PNG or JPEG file on a thread of the engine's, so that no step waits for it, and makes the
    /// picture smaller where a side is longer than `largestSide`. Pictures are decoded one at a time, so that a flood
    /// of big ones is never in memory all at once. The decoding starts with the routine, which ends in a later step.
    /// When the routine is stopped, its owner goes or the engine ends, the decoding is abandoned before its next scan
    /// or row, or once it is whole before its file is made again, so that nothing waits for it. A picture whose last
    /// row is in is still made small.
    static Routine Decode(std::string bytes, int largestSide, OutsidePicture& result, Remake remake = {});
    /// The same with a file, which is read on that thread too.
    static Routine DecodeFile(std::string path, int largestSide, OutsidePicture& result, Remake remake = {});

    /// Null when the bytes were no picture, or a huge one.
    SpritePtr sprite;
    /// A file of it: the bytes as they came or, when `remake` asked for it, a new PNG file of what it is now.
    std::string file;
    bool remade = false;
    /// Why there is no sprite, for a warning: it is no picture, or one too large to believe.
    std::string fault;
};

}
