/*
 * Moves pixels between PNG bytes and the memory layout that cairo draws on, and copies rectangles
 * out of them. Reading and fast writing go through libpng's simplified interface, while small
 * writing uses the full one, which allows control over filters and compression. Failures in libpng
 * surface as runtime errors.
 */
#include "bake/picture/Image.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

namespace confetti::bake {

namespace {

// Cairo keeps a pixel as one 32-bit number in the machine's own byte order, so its bytes run B, G,
// R, A on a little-endian machine.
constexpr png_uint_32 CairoFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

}

Image Image::FromPng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    // Has libpng convert whatever the file holds to four channels of 8 bits, which is what the
    // buffer is sized for.
    png.format = CairoFormat;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return image;
}

std::string Image::ToPng(Packing packing) const
{
    return packing == Packing::Fast ? FastPng() : SmallPng();
}

std::string Image::FastPng() const
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = CairoFormat,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write then sets size to the length really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, buffer.get(), &size, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return {buffer.get(), size};
}

/// Flat colours and long runs of emptiness pack best unfiltered: a quarter smaller than with libpng's filters.
std::string Image::SmallPng() const
{
    std::string bytes;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // The interface asks for mutable rows, but libpng transforms a copy of each, so the pixels
    // stay as they are.
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = reinterpret_cast<png_bytep>(const_cast<std::uint32_t*>(&pixels[size_t(y) * width]));

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error inside libpng jumps back to here. The string and the rows are made before this
    // point, so the throw still destroys them.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write a PNG");
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp to, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    // Describes the byte order of the rows in memory; the file itself is RGBA. Such
    // transformations have to be set after png_write_info and before the rows are written.
    if constexpr (CairoFormat == PNG_FORMAT_BGRA)
        png_set_bgr(png);
    else
        png_set_swap_alpha(png);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Cairo<cairo_surface_t> Image::Surface()
{
    return Cairo<cairo_surface_t>(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                      CAIRO_FORMAT_ARGB32, width, height, width * 4));
}

Image Image::Cropped(int left, int top, int newWidth, int newHeight) const
{
    Image part(newWidth, newHeight);
    // Only the overlap is copied. Six columns from -1 of an image 4 wide give first 0 and count 4,
    // and they land at column 1 of the part. Without overlap count is not positive, and the part
    // stays transparent.
    const int first = std::max(left, 0);
    const int count = std::min(left + newWidth, width) - first;
    for (int y = std::max(top, 0); count > 0 && y < std::min(top + newHeight, height); ++y)
        std::copy_n(&At(first, y), count, &part.At(first - left, y - top));
    return part;
}

}
