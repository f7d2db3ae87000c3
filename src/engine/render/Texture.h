#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace confetti {

/// Red, green, blue and alpha, a byte each, row by row from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    /// A copy of a part, which must lie inside.
    Pixels Cut(int x, int y, int partWidth, int partHeight) const;
    /// Multiplies each colour by its alpha, as textures hold them.
    void Premultiply();
};

/// What the graphics device calls a texture; 0 is none.
using TextureId = unsigned;

/// A picture in the graphics device's memory, with premultiplied alpha. The game deals in sprites, which are parts of
/// these.
class Texture {
public:
    /// A page of the baked atlas. It is read when it is first wanted, and may be dropped and read again.
    explicit Texture(std::string file);
    /// One made at run time, which stays as long as this object. Without bytes it is transparent.
    explicit Texture(const Pixels& pixels);
    Texture(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    /// In the resource folder; empty for one made at run time.
    const std::string& File() const { return file; }
    TextureId Id() const { return id; }

private:
    friend class Atlas;

    std::string file;
    int width = 1;
    int height = 1;
    TextureId id = 0;
};

}
