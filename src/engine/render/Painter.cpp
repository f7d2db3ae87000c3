/*
 * Turns what renderers ask for into textured quads in the target's pixels and hands them to the
 * batcher. Paint sets up clip, masks, colours and transform for one item, then lets its renderer
 * draw through the public methods. Pictures and sliced sprites are broken into quads, and Vertices
 * applies the present transform to every quad, including those of masks.
 */
#include "engine/render/Painter.h"

#include "engine/core/Node.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>

#include <algorithm>

namespace confetti {
namespace {

/// Anything fainter does not change a pixel.
constexpr float Faintest = 0.5f / 255;

Painter::Corners CornersOf(const Rect& rect)
{
    const Vec2 max = rect.Max();
    return {rect.min, {max.x, rect.min.y}, max, {rect.min.x, max.y}};
}

// Adding a half rounds to the nearest byte, so 0.5 becomes 128.
std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
}

}

Painter::Painter(Batcher& batcher, Vec2 worldOrigin, float worldScale)
    : batcher(batcher), worldOrigin(worldOrigin), worldScale(worldScale)
{
}

void Painter::Paint(const DrawItem& item)
{
    const Renderer& renderer = *item.renderer;
    // The renderer's quads can only get fainter than this if their own colours have an alpha of at
    // most 1, so the item is left out before the batcher is touched.
    if (item.tint.a * renderer.color.a < Faintest)
        return;

    batcher.Unbound();
    if (item.clip) {
        // Both corners are rounded, rather than corner and size, so clips that share an edge in
        // the world share it in pixels too.
        const Vec2 min = glm::round(worldOrigin + item.clip->min * worldScale);
        batcher.ClipTo({min, glm::round(worldOrigin + item.clip->Max() * worldScale) - min});
    }
    batcher.MaskBy(renderer.maskInteraction == MaskInteraction::VisibleInsideMask);
    for (const SpriteMask* mask : item.masks) {
        // Each mask is laid out in its own node's coordinates. This overwrites the transform, so
        // the item's own must be set after the loop.
        SetTransform(mask->GetNode()->WorldMatrix());
        AddMask(mask, *mask->sprite, mask->sprite->Bounds());
    }

    tint = item.tint;
    ownColor = renderer.color;
    textureOffset = renderer.textureOffset;
    additive = renderer.additive;
    SetTransform(item.toWorld);
    renderer.Draw(*this);
}

void Painter::Picture(const Sprite& sprite, const Rect& rect, Color color)
{
    if (textureOffset == Vec2(0))
        return Quad(sprite, rect, color);

    // A sprite in an atlas cannot repeat, so it is drawn in the pieces on each side of the seams.
    const Vec2 shift = glm::fract(textureOffset), seam = 1.f - shift;
    // An offset of 0.25 across puts the sprite's part from 0.25 to 1 on the left three quarters,
    // and its first quarter on the rest. The two pieces past the other seam then have no height.
    // Because of fract, an offset of -0.25 acts as 0.75.
    for (const Vec2 past : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 share = glm::mix(seam, shift, past);
        Quad(sprite, Rect{rect.min + rect.size * seam * past, rect.size * share}, color, {shift * (1.f - past), share});
    }
}

void Painter::Sliced(const Sprite& sprite, const Rect& rect, Color color)
{
    if (sprite.border == glm::vec4(0))
        return Picture(sprite, rect, color);

    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Borders that do not fit shrink together: with 8 and 12 on a width of 10, squeeze is 0.5 and
    // they take 4 and 6. The lower bound of 1 avoids dividing by zero when an axis has no borders.
    const Vec2 squeeze = glm::clamp(rect.size / glm::max(low + high, 1.f), 0.f, 1.f);
    const Vec2 at[] = {rect.min, rect.min + low * squeeze, rect.Max() - high * squeeze, rect.Max()};
    // The same cuts in fractions of the sprite: borders of 8 on a side of 32 cut at 0.25 and 0.75,
    // whatever the squeeze.
    const Vec2 part[] = {Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Vec2 partMin(part[x].x, part[y].y), partMax(part[x + 1].x, part[y + 1].y);
            const float left = at[x].x, right = at[x + 1].x, bottom = at[y].y, top = at[y + 1].y;
            Quad(sprite, Corners{Vec2(left, bottom), {right, bottom}, {right, top}, {left, top}}, color,
                 {partMin, partMax - partMin});
        }
}

void Painter::Quad(const Sprite& sprite, const Corners& corners, Color color, const Rect& part)
{
    color *= tint * ownColor;
    if (color.a >= Faintest)
        batcher.Add(sprite.texture.get(), Vertices(sprite, corners, color, part));
}

void Painter::Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& part)
{
    Quad(sprite, CornersOf(rect), color, part);
}

void Painter::Feather(const Sprite& sprite, const Corners& corners, const Rect& part)
{
    QuadVertices quad = Vertices(sprite, corners, tint * ownColor, part);
    // Corners 2 and 3 are the top edge. All four channels go to zero there, as the colours are
    // premultiplied.
    quad[2].color = quad[3].color = {};
    batcher.Add(sprite.texture.get(), quad);
}

QuadVertices Painter::Vertices(const Sprite& sprite, const Corners& corners, Color color, const Rect& part) const
{
    const float alpha = std::min(color.a, 1.f);
    // Colour is multiplied by alpha here, so half-transparent red is stored as 128, 0, 0, 128. An
    // additive quad stores alpha 0 with the same colour, so it covers nothing beneath it.
    const std::array bytes{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                           ToByte(additive ? 0 : alpha)};
    const Vec2 uvSize = sprite.uvMax - sprite.uvMin;
    const Corners uv = CornersOf({sprite.uvMin + part.min * uvSize, part.size * uvSize});
    QuadVertices quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {origin + xAxis * corners[i].x + yAxis * corners[i].y, uv[i], bytes};
    return quad;
}

void Painter::SetTransform(const Mat4& toWorld)
{
    // Replaces the transform rather than adding to it. Only x and y are kept: columns 0 and 1 are
    // the axes, column 3 the position.
    xAxis = Vec2(toWorld[0]) * worldScale;
    yAxis = Vec2(toWorld[1]) * worldScale;
    origin = worldOrigin + Vec2(toWorld[3]) * worldScale;
}

void Painter::MaskWith(const Sprite& mask, const Rect& rect)
{
    batcher.MaskBy(true);
    AddMask(nullptr, mask, rect);
}

void Painter::AddMask(const void* key, const Sprite& mask, const Rect& rect)
{
    batcher.AddMask(key, {mask.texture.get(), Vertices(mask, CornersOf(rect), Color(1), Whole)});
}

Painter Painter::WithoutOwnColor() const
{
    // The copy writes to the same batcher, but has its own transform and colours from here on.
    Painter plain = *this;
    plain.ownColor = {1, 1, 1, ownColor.a};
    return plain;
}

float Painter::PixelScale() const
{
    // The longer axis counts when the two are scaled differently.
    return std::max(glm::length(xAxis), glm::length(yAxis));
}

Vec2 Painter::Snap(Vec2 point) const
{
    const Vec2 scale(xAxis.x, yAxis.y);
    // Rounding works on each axis alone, so a turned or flattened transform returns the point
    // unchanged. With origin 10.3 and scale 2, point 1 lies at 12.3 and becomes 0.85, which lies
    // at 12.
    const bool upright = xAxis.y == 0 && yAxis.x == 0 && scale.x != 0 && scale.y != 0;
    return upright ? (glm::round(origin + point * scale) - origin) / scale : point;
}

}
