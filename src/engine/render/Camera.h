#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <optional>

namespace confetti {

class Batcher;
class DrawOrder;

/// An upright, orthographic view of the world, centred on its node. It draws onto the screen, or into a target.
class Camera : public Component {
public:
    /// Reads `size`, `depth`, `layers` (names), `clear` (a colour), `target` ([w, h]), `mirrored`, and `shownOn`: the
    /// path from its node to a renderer whose picture the target replaces.
    void Load(const Data& data) override;
    void Awake() override;

    /// Screen positions are logical pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// Its viewport, in logical pixels.
    Rect PixelRect() const;
    /// The part of the world that it sees.
    Rect WorldRect() const;
    float Aspect() const;
    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }

    /// From now on it draws into a texture of that size and not onto the screen: when Render is called and, while it
    /// is running, in every frame that shows the target.
    void SetTarget(int width, int height);
    /// Null for a camera that draws onto the screen.
    const SpritePtr& Target() const { return target; }
    /// Draws into the target now, whether or not it is running.
    void Render();
    /// Renders, and copies a part of the target (pixels from its bottom left) into a new sprite, pivoted at its middle.
    SpritePtr Capture(const Rect& part);

    /// Hands the batcher what it sees of those things, for a screen or target of that many real pixels.
    void Paint(const DrawOrder& order, Vec2 pixels, Batcher& batcher) const;

    /// Half of the height that it sees, in world units.
    float orthographicSize = 5;
    /// Higher depths are drawn later.
    float depth = 0;
    /// A bit for each layer that it sees.
    std::uint32_t cullingMask = ~0u;
    /// In fractions of the screen; what lies outside the screen is cut off.
    Rect viewport{Vec2(0), Vec2(1)};
    /// Without one it draws over what is there.
    std::optional<Color> clearColor;

private:
    Rect ViewportIn(Vec2 pixels) const;
    void ShowTarget();

    SpritePtr target;
    std::string shownOn;
    bool mirrored = false;
};

}
