#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace confetti {

/// The base of what a canvas draws and what a finger can hit on it.
class Graphic : public WithRect<Renderer> {
public:
    /// Takes the touches over its rectangle, however transparent it is.
    bool raycastTarget = false;

    void Load(const Data& data) override;
    void Awake() override { GetRect(); }

protected:
    Graphic() : WithRect(true) {}
};

/// A touch area that draws nothing.
class EmptyGraphic final : public Graphic {
public:
    EmptyGraphic() { raycastTarget = true; }
    void Draw(Painter&) const override {}
};

/// A picture in a rectangle. One with borders is nine-sliced.
///
/// The sprite that it was drawn with keeps its place in the rectangle. One given to SetSprite is centred in the
/// rectangle, as large as fits. One that a clip swaps in has its own size and pivot, as on a sprite renderer.
class Image : public Graphic {
public:
    /// Otherwise a sprite given to SetSprite is stretched over the rectangle.
    bool preserveAspect = true;

    const SpritePtr& GetSprite() const { return sprite; }
    /// Null shows nothing.
    void SetSprite(SpritePtr newSprite) { sprite = given = std::move(newSprite); }
    /// Sizes the rectangle so that a pixel of the sprite is a unit of the canvas.
    void SetNativeSize();

    void Load(const Data& data) override;
    void Draw(Painter& painter) const override;

private:
    using Renderer::sprite;

    Rect Area() const;

    SpritePtr drawn, given;
    /// The part of the rectangle that the drawn sprite covers, in fractions.
    Rect fit{Vec2(0), Vec2(1)};
};

/// Stretches whatever `sprite` holds over its rectangle: a camera's target, a download.
class RawImage final : public Graphic {
public:
    void Draw(Painter& painter) const override;
};

/// A text on a canvas. Its node is at the middle of its height, and at its left, middle or right as it is aligned.
class Text final : public Graphic {
public:
    std::string text;
    TextStyle style;

    Vec2 PreferredSize() const { return TextLayout(text, style).Size(); }

    void Load(const Data& data) override;
    void Draw(Painter& painter) const override;
};

}
