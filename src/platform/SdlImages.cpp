#include "platform/SdlImages.h"

#include "platform/ImageFiles.h"
#include "platform/ImageLibraries.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace confetti {
namespace {

Surface Load(std::string_view bytes)
{
    if (bytes.empty())
        return nullptr;
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

Surface MakeRgba(int width, int height)
{
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

/// Halves it while it is more than twice the size wanted, and then stretches it the rest of the way, so that every
/// pixel of the result is a blend of those under it. It takes RGBA.
Surface Shrink(Surface picture, ImageHeader wanted)
{
    while (picture && (picture->w > 2 * wanted.width || picture->h > 2 * wanted.height)) {
        Surface half = MakeRgba(std::max(wanted.width, picture->w / 2), std::max(wanted.height, picture->h / 2));
        if (!half || SDL_SoftStretchLinear(picture.get(), nullptr, half.get(), nullptr) != 0)
            return nullptr;
        picture = std::move(half);
    }
    if (!picture || (picture->w == wanted.width && picture->h == wanted.height))
        return picture;
    Surface result = MakeRgba(wanted.width, wanted.height);
    if (!result || SDL_SoftStretchLinear(picture.get(), nullptr, result.get(), nullptr) != 0)
        return nullptr;
    return result;
}

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

/// The library keeps one record of each pixel format for all its surfaces of that format, on every thread, made and
/// counted under a lock of its own that the thread checker cannot see. A read of it in the game's code looks like a
/// race with the thread that made it, let off only while the checker still knows where the library made it. So it
/// is never read here: a surface is RGBA when its record is the library's RGBA one, held for the whole run so that it
/// stays the only one.
const SDL_PixelFormat* Rgba()
{
    static const SDL_PixelFormat* const held = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    return held;
}

}

std::optional<Pixels> PixelsOf(Surface surface)
{
    if (surface && surface->format != Rgba())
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
    return PixelsOf(Load(bytes));
}

OutsidePixels SdlImageDecoder::DecodeWithin(std::string_view bytes, int largestSide, std::stop_token abandoned) const
{
    OutsidePixels picture = ReadOutsideImage(bytes, largestSide, std::move(abandoned));
    if (!picture.pixels)
        return picture;
    const ImageHeader wanted = picture.frame->Within(largestSide);
    if (picture.pixels->width != wanted.width || picture.pixels->height != wanted.height)
        picture.pixels = PixelsOf(Shrink(SurfaceOf(*picture.pixels), wanted));
    return picture;
}

std::string SdlImageDecoder::EncodePng(const Pixels& pixels) const
{
    Pixels copy = pixels;
    const Surface surface = SurfaceOf(copy);
    SDL_RWops* stream = surface ? SDL_AllocRW() : nullptr;
    if (!stream)
        return {};
    std::string png;
    // A stream that only grows the text: the writer needs nothing else of it.
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->write = &AppendToString;
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return IMG_SavePNG_RW(surface.get(), stream, SDL_TRUE) == 0 ? png : std::string{};
}

std::unique_ptr<ImageDecoder> MakeImageDecoder()
{
    return std::make_unique<SdlImageDecoder>();
}

}
