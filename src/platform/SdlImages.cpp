#include "platform/SdlImages.h"

#include <SDL_image.h>

#include <cstring>

namespace confetti {

std::optional<Pixels> PixelsOf(Surface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    Pixels pixels{surface->w, surface->h, std::vector<std::uint8_t>(std::size_t{4} * surface->w * surface->h)};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < pixels.height; ++y, row += surface->pitch)
        std::memcpy(pixels.At(0, y), row, std::size_t{4} * pixels.width);
    return pixels;
}

Surface SurfaceOf(Pixels& pixels)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                      4 * pixels.width, SDL_PIXELFORMAT_RGBA32));
}

SdlImageDecoder::SdlImageDecoder()
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageDecoder::~SdlImageDecoder()
{
    IMG_Quit();
}

std::optional<Pixels> SdlImageDecoder::Decode(std::string_view bytes) const
{
    if (bytes.empty())
        return {};
    return PixelsOf(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)));
}

}
