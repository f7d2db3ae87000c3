#pragma once

#include "bake/picture/Image.h"
#include "engine/core/Engine.h"
#include "platform/Window.h"

namespace confetti {
class Node;
}

namespace confetti::preview {

/// The game's own engine with no display, so that a preview cannot differ from what is played.
class Studio {
public:
    /// With `marks`, pictures also show colliders, touch areas and anchor points.
    Studio(const std::string& resourceFolder, bool marks);

    /// Around all that shows of the node and below it, in the world.
    Rect Extent(Node& subject) const;
    /// That part of the world, a texel for each pixel of a drawing. The marks are the subject's.
    bake::Image Photograph(Node& subject, const Rect& view) const;

private:
    Window window;
    Engine engine;
    bool marks;
};

/// The smallest rectangle around both.
Rect Union(const Rect& a, const Rect& b);

}
