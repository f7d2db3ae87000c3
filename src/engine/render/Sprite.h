#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace confetti {

class Data;
class Texture;
struct Pixels;
struct Sprite;

using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture: a part of a texture, with a size and a pivot.
struct Sprite {
    /// For Resources::Load<Sprite>. Null when there is none at that path.
    static SpritePtr Load(const std::string& path);
    /// Every sprite below that path, such as the nodes of a drawing, in the order of their paths.
    static std::vector<SpritePtr> LoadAll(const std::string& folder);
    /// The sprite that a component's member names. No name gives null; an unknown one is also a logged error.
    static SpritePtr Named(const Data& path);

    /// From premultiplied pixels, pivoted at its middle.
    static SpritePtr FromPixels(const Pixels& pixels);
    /// One white pixel, for plain rectangles.
    static const SpritePtr& White();

    /// What it covers around its pivot, in world units.
    Rect Bounds() const { return {-pivot / PixelsPerUnit, size / PixelsPerUnit}; }

    /// The last part of its path.
    std::string name;
    /// In a drawing's pixels; the pivot is from the bottom left.
    Vec2 size{0};
    Vec2 pivot{0};
    /// The left, bottom, right and top edges that keep their size when it is stretched.
    glm::vec4 border{0};

    std::shared_ptr<const Texture> texture;
    /// Where its bottom left and top right corners are in the texture, in fractions from the texture's top left.
    Vec2 uvMin{0, 1};
    Vec2 uvMax{1, 0};
};

}
