#pragma once

#include "engine/core/Math.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"

#include <optional>
#include <stop_token>
#include <string>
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

/// A picture from outside, as the decoder found it.
struct OutsidePixels {
    /// The size that the decoding library reads in the file, which is the size it would decode it at. Absent when the
    /// bytes are no PNG or JPEG file.
    std::optional<ImageHeader> frame;
    /// Absent when the frame is too large to believe, the file is damaged, or it was refused.
    std::optional<Pixels> pixels;
    /// Why a picture whose frame was believed was refused, for a warning: it asks for more work than a real picture
    /// does, or nobody waited for it any more (Abandoned). Empty for a damaged one.
    std::string refusal;

    static inline const std::string Abandoned = "nobody waits for it any more";
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// A PNG or JPEG file of the game's own, as it is stored. Several threads may call it at once.
    virtual std::optional<Pixels> Decode(std::string_view bytes) const = 0;
    /// A PNG or JPEG file from outside, made smaller where a side is longer than `largestSide`, keeping its shape. Its
    /// frame is read first, and nothing is decoded of one that `ImageHeader::IsBelievable` refuses. A large JPEG file
    /// is decoded straight to a size near the one wanted; other pictures are held at their full size only while they
    /// shrink. It gives up soon after `abandoned` is stopped, between scans or rows. Several threads may call it at
    /// once.
    virtual OutsidePixels DecodeWithin(std::string_view bytes, int largestSide, std::stop_token abandoned) const = 0;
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
