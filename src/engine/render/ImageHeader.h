#pragma once

#include <optional>
#include <string_view>

namespace confetti {

/// What the start of a PNG or JPEG file says about it.
struct ImageHeader {
    /// Absent for any other bytes.
    static std::optional<ImageHeader> Read(std::string_view bytes);

    int width;
    int height;
};

}
