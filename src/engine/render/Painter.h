#pragma once

#include "engine/render/Sprite.h"

#include <array>

namespace confetti {

class Batcher;
struct DrawItem;
struct Vertex;

/// What a renderer draws with. Colours given here are multiplied by the renderer's own and by the tints above it.
class Painter {
public:
    /// Bottom left, bottom right, top right, top left.
    using Corners = std::array<Vec2, 4>;
    static constexpr Rect Whole{Vec2(0), Vec2(1)};

    /// The whole sprite over a rectangle, scrolled by the renderer's texture offset.
    void Picture(const Sprite& sprite, const Rect& rect, Color color = Color(1));
    /// Like Picture, but the sprite's borders keep their size, at one unit for each of their pixels.
    void Sliced(const Sprite& sprite, const Rect& rect, Color color = Color(1));
    /// A part of the sprite, in fractions from its bottom left. Repeat a corner to make a triangle.
    void Quad(const Sprite& sprite, const Corners& corners, Color color = Color(1), const Rect& part = Whole);
    void Quad(const Sprite& sprite, const Rect& rect, Color color = Color(1), const Rect& part = Whole);
    /// A quad that fades to nothing from its bottom edge to its top edge.
    void Feather(const Sprite& sprite, const Corners& corners, const Rect& part);

    /// Says what the coordinates that follow are relative to; Mat4(1) is the world.
    void SetTransform(const Mat4& toWorld);
    /// Shows what follows only where the mask, laid over that rectangle, is opaque.
    void MaskWith(const Sprite& mask, const Rect& rect);

    /// A painter that takes only the alpha of the renderer's own colour.
    Painter WithoutOwnColor() const;

    /// How many real pixels one unit of the present coordinates covers.
    float PixelScale() const;
    /// The nearest point that lies between real pixels.
    Vec2 Snap(Vec2 point) const;

private:
    friend class Camera;

    Painter(Batcher& batcher, Vec2 worldOrigin, float worldScale);
    void Paint(const DrawItem& item);
    void AddMask(const void* key, const Sprite& mask, const Rect& rect);
    std::array<Vertex, 4> Vertices(const Sprite& sprite, const Corners& corners, Color color, const Rect& part) const;

    Batcher& batcher;
    /// From the world to the target's pixels.
    Vec2 worldOrigin;
    float worldScale;
    /// From the present coordinates to the target's pixels.
    Vec2 origin{0}, xAxis{1, 0}, yAxis{0, 1};

    Color tint{1};
    Color ownColor{1};
    Vec2 textureOffset{0};
    bool additive = false;
};

}
