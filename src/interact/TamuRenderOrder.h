#pragma once

namespace confetti {

/// The sorting orders that something occupies. Laid from a base order b, it has OrderMin b + 1 and its first picture
/// b + 2; what comes next is laid from OrderMax.
struct TamuRenderOrder {
    int OrderMin = 0;
    int OrderMax = 0;

    bool operator==(const TamuRenderOrder&) const = default;
};

/// The interval of something that has not been laid.
inline constexpr TamuRenderOrder RenderDefault{-1, -1};

}
