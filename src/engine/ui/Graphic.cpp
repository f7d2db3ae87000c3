/*
 * Loads and draws the pictures and texts of a canvas. Image does the most: Load remembers the
 * sprite it came with and the part of the rectangle that it covers, and Area places the current
 * sprite by where it came from. Draw then paints that area, nine-sliced if the sprite has borders.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Data.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace confetti {
namespace {

bool IsSliced(const Sprite& sprite)
{
    return sprite.border != glm::vec4(0);
}

}

void Graphic::Load(const Data& data)
{
    Renderer::Load(data);
    raycastTarget = data["hit"].Bool(raycastTarget);
}

void Image::SetNativeSize()
{
    // A sprite of 80x40 that covers 0.8 by 0.5 of the rectangle makes it 100x80.
    if (sprite)
        GetRect().SetSize(sprite == drawn ? sprite->size / fit.size : sprite->size);
}

void Image::Load(const Data& data)
{
    Graphic::Load(data);
    drawn = sprite;
    preserveAspect = data["preserveAspect"].Bool(true);
    // A part without width or height is ignored, since the size is divided by it elsewhere.
    if (const Data part = data["fit"]; part[2].Float() > 0 && part[3].Float() > 0)
        fit = {{part[0].Float(), part[1].Float()}, {part[2].Float(), part[3].Float()}};
}

// Needs a sprite, which Draw makes sure of. The order of the cases matters: the loaded sprite
// keeps its place even when it is handed to SetSprite again.
Rect Image::Area() const
{
    const Rect rect = GetRect().LocalRect();
    if (sprite == drawn) {
        if (!IsSliced(*sprite))
            return {rect.min + rect.size * fit.min, rect.size * fit.size};
        // The margins around a sliced picture keep their size, as its borders do.
        const Vec2 sizeAsDrawn = sprite->size / fit.size;
        // With that same sprite starting at 0.1 and 0.25, the margins total 20x40. A 200x100
        // rectangle then gives 180x60, starting 10 and 20 in.
        return {rect.min + sizeAsDrawn * fit.min, rect.size - sizeAsDrawn + sprite->size};
    }
    if (IsSliced(*sprite))
        return rect;
    // Neither loaded nor given, so a clip put it there: the rectangle plays no part.
    if (sprite != given)
        return {-sprite->pivot, sprite->size};
    if (!preserveAspect)
        return rect;
    const Vec2 ratio = rect.size / sprite->size, size = sprite->size * std::min(ratio.x, ratio.y);
    return {rect.Center() - size * 0.5f, size};
}

void Image::Draw(Painter& painter) const
{
    if (!sprite)
        return;
    if (IsSliced(*sprite))
        painter.Sliced(*sprite, Area());
    else
        painter.Picture(*sprite, Area());
}

void RawImage::Draw(Painter& painter) const
{
    if (sprite)
        painter.Picture(*sprite, GetRect().LocalRect());
}

void Text::Load(const Data& data)
{
    Graphic::Load(data);
    text = data["text"].String();
    style.Load(data);
}

void Text::Draw(Painter& painter) const
{
    TextLayout(text, style).Draw(painter);
}

}
