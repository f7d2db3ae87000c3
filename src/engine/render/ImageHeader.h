#pragma once

#include <optional>
#include <string_view>

namespace confetti {

/// What the start of a PNG or JPEG file says about it.
struct ImageHeader {
    /// Absent for any other bytes.
    static std::optional<ImageHeader> Read(std::string_view bytes);

    /// Pictures from outside say how big they are, and are not believed beyond a side of 4096.
    bool IsBelievable() const;
    /// The size that it has when it is made smaller to fit within `largestSide`, keeping its shape.
    ImageHeader Within(int largestSide) const;

    int width;
    int height;
};

}
