#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

#include <limits>

namespace confetti {

class Painter;

enum class MaskInteraction : char { None, VisibleInsideMask, VisibleOutsideMask };

/// The base of all that draws.
class Renderer : public Sorted {
public:
    /// Reads `sprite`, `color`, `masked`, `additive`, `order` and `sortingLayer`.
    void Load(const Data& data) override;

    /// Emits its quads, back to front. The painter is in its node's coordinates and applies `color` and all tints.
    virtual void Draw(Painter& painter) const = 0;

    bool IsUiGraphic() const { return uiGraphic; }

    /// The picture, for those that have one.
    SpritePtr sprite;
    Color color{1};
    /// Scrolls the picture within its rectangle, in fractions of it; what leaves at one edge comes in at the other.
    Vec2 textureOffset{0};
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// Adds light instead of covering.
    bool additive = false;

protected:
    /// A UI graphic sorts with its nearest canvas.
    explicit Renderer(bool uiGraphic = false) : Sorted(Role::Renderer), uiGraphic(uiGraphic) {}

private:
    bool uiGraphic;
};

/// Draws its sprite with the pivot at its node.
class SpriteRenderer : public Renderer {
public:
    void Draw(Painter& painter) const override;

    /// When set, it is laid over the sprite, which then shows only where this is opaque.
    SpritePtr extraMask;
};

/// A shape that is not drawn, but lets masked renderers show only inside or outside it. It reaches those whose order
/// is above the back order and at most the front order, within its sorting group if it has one.
class SpriteMask : public Visual {
public:
    SpriteMask() : Visual(Role::Mask) {}
    void Load(const Data& data) override;

    SpritePtr sprite;
    int backSortingOrder = std::numeric_limits<int>::min();
    int frontSortingOrder = std::numeric_limits<int>::max();
};

/// A ribbon through points in the world, with its sprite stretched along it from left to right.
class LineRenderer : public Renderer {
public:
    void Draw(Painter& painter) const override;

    std::vector<Vec2> points;
    /// In world units.
    float width = 0.1f;
};

}
