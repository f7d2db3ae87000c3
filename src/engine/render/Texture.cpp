/*
 * Copies and premultiplies pixels, and ties textures to the graphics device. A texture made from
 * pixels gets its id at once, while one from a file learns only its size here and keeps the id 0.
 */
#include "engine/render/Texture.h"

#include "engine/core/Resources.h"
#include "engine/render/Devices.h"
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <fstream>

namespace confetti {

Pixels Pixels::Cut(int x, int y, int partWidth, int partHeight) const
{
    Pixels part{partWidth, partHeight};
    // Pixels without bytes stay so, with the size of the part; At would index an empty vector.
    if (rgba.empty() || partWidth <= 0)
        return part;
    part.rgba.resize(std::size_t{4} * partWidth * partHeight);
    for (int row = 0; row < partHeight; ++row)
        std::copy_n(At(x, y + row), 4 * partWidth, part.At(0, row));
    return part;
}

void Pixels::Premultiply()
{
    // Adding 127 rounds to the nearest: 200 at alpha 130 gives 26127 / 255 = 102, where plain
    // division gives 101.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[i + 3] + 127) / 255);
}

Texture::Texture(std::string file) : file(std::move(file))
{
    // The start of the file is enough for the size. If no header is recognised, the size stays 1
    // by 1.
    std::string start(32, '\0');
    std::ifstream(Resources::FilePath(this->file), std::ios::binary).read(start.data(), std::ssize(start));
    if (const auto header = ImageHeader::Read(start)) {
        width = header->width;
        height = header->height;
    }
}

Texture::Texture(const Pixels& pixels) : width(pixels.width), height(pixels.height)
{
    if (auto* device = Engine::Find<GraphicsDevice>())
        id = device->CreateTexture(pixels);
}

Texture::~Texture()
{
    if (auto* device = Engine::Find<GraphicsDevice>(); device && id)
        device->DeleteTexture(id);
}

}
