#pragma once

#include "bake/Cache.h"
#include "bake/Geometry.h"

#include <string>

namespace confetti::bake {

constexpr int MaxTextureSize = 8192;

/// Shapes rendered and trimmed. The pixels stay in the cache until an atlas page needs them.
struct Picture {
    /// Renders the inside of an `<svg>` element, or finds it in the cache. Throws with the reason if it cannot.
    /// With `margin` a transparent texel is left all round, which keeps straight edges smooth when they turn.
    static Picture Render(const std::string& shapes, double resolution, bool margin, const Cache& cache);

    bool Empty() const { return width == 0; }
    std::string LoadPng(const Cache& cache) const;

    std::string key;
    /// Of its pixels, so equal pictures share it.
    std::string digest;
    /// In texels.
    int width = 0;
    int height = 0;
    /// What its texels cover, and the same without the margin, in the shapes' coordinates.
    Box box;
    Box ink;
};

}
