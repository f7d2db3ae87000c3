#pragma once

#include <optional>
#include <string_view>

namespace confetti {

/// The size of a picture, and what the start of a PNG or JPEG file says it is.
struct ImageHeader {
    /// Pictures from outside are not believed beyond this side, and are not decoded at all.
    static constexpr int LargestBelievableSide = 4096;

    /// A quick first look, which walks a JPEG file's segments by hand and may be misled: what a decoder reads in the
    /// file is what it allocates, and only that is believed. Absent for any other bytes.
    static std::optional<ImageHeader> Read(std::string_view bytes);

    bool IsBelievable() const;
    /// The size that it has when it is made smaller to fit within `largestSide`, keeping its shape.
    ImageHeader Within(int largestSide) const;

    bool operator==(const ImageHeader&) const = default;

    int width;
    int height;
};

}
