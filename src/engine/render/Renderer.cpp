/*
 * Reads the settings that renderers share and draws the sprite and line kinds through the painter.
 * A sprite is one picture over its bounds, while a line becomes three quads for each stretch: a
 * solid core and two feathered rims.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Data.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace confetti {

void Renderer::Load(const Data& data)
{
    Sorted::Load(data);
    sprite = Sprite::Named(data["sprite"]);
    color = data["color"].AsColor(color);
    additive = data["additive"].Bool(additive);
    const std::string masked = data["masked"].String();
    // Any other word, or none, leaves the renderer unmasked.
    maskInteraction = masked == "inside"    ? MaskInteraction::VisibleInsideMask
                      : masked == "outside" ? MaskInteraction::VisibleOutsideMask
                                            : MaskInteraction::None;
}

void SpriteRenderer::Draw(Painter& painter) const
{
    if (!sprite)
        return;
    // The mask must be set before the picture, as it affects only what follows.
    if (extraMask)
        painter.MaskWith(*extraMask, sprite->Bounds());
    painter.Picture(*sprite, sprite->Bounds());
}

void SpriteMask::Load(const Data& data)
{
    sprite = Sprite::Named(data["sprite"]);
}

void LineRenderer::Draw(Painter& painter) const
{
    std::vector<Vec2> path = points;
    // Repeated neighbours would make stretches of no length. A point that returns later in the
    // path stays.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    if (length <= 0 || width <= 0)
        return;

    // Neighbouring stretches share the edge between them, so bends have no gaps.
    const auto leftOf = [&](std::size_t i) {
        // The direction at a point runs from its neighbour before to the one after; an end uses
        // itself in place of the missing one. For (0,0), (1,0), (1,1) the middle point gets (1,1),
        // so the edge there is slanted halfway between both stretches.
        const Vec2 along = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        const float size = glm::length(along);
        // A path that turns straight back on itself can have equal neighbours, and so no
        // direction; its width there is zero.
        return size > 0 ? Vec2(-along.y, along.x) * (width / 2 / size) : Vec2(0);
    };

    // Its outermost pixel is feathered, as a picture that is squeezed onto it loses its own soft edge.
    painter.SetTransform(Mat4(1));
    const Sprite& picture = sprite ? *sprite : *Sprite::White();
    // The rim is one pixel as a fraction of the width: a ribbon 10 pixels wide has a rim of 0.1
    // and a core of 0.8. Below two pixels the rim stops at 0.5 and no core is left. PixelScale
    // must be read after the transform is set to the world, since the width is in world units.
    const float rim = std::min(1 / (width * painter.PixelScale()), 0.5f), core = 1 - 2 * rim;
    float done = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1], to = path[i], fromLeft = leftOf(i - 1), toLeft = leftOf(i);
        // Positions run from -1 at the right edge to 1 at the left edge, as seen along the path.
        const auto band = [&](float start, float end) {
            return Painter::Corners{from + fromLeft * start, to + toLeft * start, to + toLeft * end,
                                    from + fromLeft * end};
        };
        const float share = glm::distance(from, to) / length;
        painter.Quad(picture, band(-core, core), Color(1), {{done, rim}, {share, core}});
        // The core's edge comes first in the band, since Feather fades from the first edge to the
        // second. Its part has no height, so the rim repeats the picture's row at the core's edge.
        painter.Feather(picture, band(-core, -1), {{done, rim}, {share, 0}});
        painter.Feather(picture, band(core, 1), {{done, 1 - rim}, {share, 0}});
        done += share;
    }
}

}
