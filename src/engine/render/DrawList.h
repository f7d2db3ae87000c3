#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace confetti {

class Texture;

/// Positions here are real pixels from the bottom left of the screen or target.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied, so a colour without alpha adds light.
    std::array<std::uint8_t, 4> color;
};

/// Bottom left, bottom right, top right, top left.
using QuadVertices = std::array<Vertex, 4>;

/// A sprite mask as it lies on the screen: a parallelogram.
struct MaskShape {
    const Texture* texture;
    QuadVertices quad;
};

/// All that has to be the same for two quads to be drawn in one call.
struct DrawState {
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    /// Indices into the list's masks. The quads show only where one of them is opaque or, if `outside`, where none is.
    std::vector<int> masks;
    bool outside = false;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    std::vector<QuadVertices> quads;
};

/// What one camera sees, ready for the graphics device. It is good until the world next changes.
struct DrawList {
    Rect viewport;
    std::optional<Color> clearColor;
    std::vector<Batch> batches;
    std::vector<MaskShape> masks;
    /// The textures of what is just out of view, and may be wanted soon.
    std::vector<const Texture*> nearby;
};

}
