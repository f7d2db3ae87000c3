#include "bake/picture/Image.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace confetti::bake {

namespace {

constexpr png_uint_32 CairoFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

}

Image Image::FromPng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    png.format = CairoFormat;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return image;
}

std::string Image::ToPng() const
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = CairoFormat,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, buffer.get(), &size, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return {buffer.get(), size};
}

Cairo<cairo_surface_t> Image::Surface()
{
    return Cairo<cairo_surface_t>(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                      CAIRO_FORMAT_ARGB32, width, height, width * 4));
}

Image Image::Cropped(int left, int top, int newWidth, int newHeight) const
{
    Image part(newWidth, newHeight);
    const int first = std::max(left, 0);
    const int count = std::min(left + newWidth, width) - first;
    for (int y = std::max(top, 0); count > 0 && y < std::min(top + newHeight, height); ++y)
        std::copy_n(&At(first, y), count, &part.At(first - left, y - top));
    return part;
}

}
