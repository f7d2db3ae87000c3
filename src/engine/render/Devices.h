#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <optional>
#include <string_view>

// What drawing needs of the platform. Without these everything but the pixels themselves still works.
namespace confetti {

struct DrawList;

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Pixels without bytes give a transparent texture.
    virtual TextureId CreateTexture(const Pixels& pixels) = 0;
    /// Replaces a part, from x and y at its top left.
    virtual void UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) = 0;
    virtual void DeleteTexture(TextureId texture) = 0;

    /// How many real pixels the logical screen takes up now.
    virtual Vec2 ScreenPixels() const = 0;
    /// Blacks out the window and starts counting draw calls.
    virtual void BeginFrame() = 0;
    /// Into the target, or onto the screen without one.
    virtual void Draw(const DrawList& list, const Texture* target) = 0;
    virtual Pixels Read(const Texture& target) = 0;
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// A PNG or JPEG file's pixels, as they are stored. Several threads may call it at once.
    virtual std::optional<Pixels> Decode(std::string_view bytes) const = 0;
    /// The same, made smaller where a side is longer than `largestSide`, keeping its shape. The picture at its full
    /// size is held only while it shrinks.
    virtual std::optional<Pixels> DecodeWithin(std::string_view bytes, int largestSide) const = 0;
    /// A PNG file of the pixels; empty if it cannot be made.
    virtual std::string EncodePng(const Pixels& pixels) const = 0;
};

/// The game's typeface, with the Chinese one standing in for what it lacks.
class FontDevice {
public:
    struct Glyph {
        /// White, premultiplied.
        Pixels pixels;
        /// From the letter's start on the base line to the top left of the pixels; y is up.
        Vec2 topLeft{0};
    };

    virtual ~FontDevice() = default;

    /// How far the letter moves the pen, as a fraction of the font's size.
    virtual float Advance(char32_t code, bool bold) = 0;
    /// The letter, or with `outline` a line that far to each side of its edge.
    virtual Glyph Rasterise(char32_t code, bool bold, int size, int outline) = 0;
};

}
