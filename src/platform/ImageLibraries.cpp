#include "platform/ImageLibraries.h"

#include <algorithm>
#include <csetjmp>

#include <jpeglib.h>
#include <png.h>

namespace confetti {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n", JpegStart = "\xff\xd8";

/// A decompressor whose errors jump back to `escape`, as the library asks. Its warnings are about the file, which is
/// not ours, and are not printed.
struct JpegReader {
    JpegReader()
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr info) {
            std::longjmp(static_cast<JpegReader*>(info->client_data)->escape, 1);
        };
        errors.output_message = [](j_common_ptr) {};
        jpeg_create_decompress(&info);
        info.client_data = this;
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
};

/// The library scales by eighths while it decodes, which costs less than decoding whole and shrinking.
constexpr unsigned JpegScaleSteps = 8;

unsigned JpegScale(const ImageHeader& frame, int largestSide)
{
    const auto longest = static_cast<unsigned>(std::max(frame.width, frame.height));
    unsigned scale = 1;
    while (scale < JpegScaleSteps &&
           (longest * scale + JpegScaleSteps - 1) / JpegScaleSteps < static_cast<unsigned>(largestSide))
        ++scale;
    return scale;
}

/// Four bytes a pixel of cyan, magenta, yellow and black, as a printer would have them, become red, green, blue and
/// opaque. Files that carry Adobe's marker store them inverted.
void CmykToRgba(std::uint8_t* pixel, int count, bool inverted)
{
    for (std::uint8_t* end = pixel + 4 * count; pixel != end; pixel += 4) {
        const auto ink = [inverted](std::uint8_t value) { return inverted ? value : 255 - value; };
        const int black = ink(pixel[3]);
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((ink(pixel[channel]) * black + 127) / 255);
        pixel[3] = 255;
    }
}

/// False when the library gave up on the file. No object that owns memory is made here once the escape is set: the
/// jump back would pass its destructor.
bool ReadJpeg(JpegReader& reader, std::string_view bytes, int largestSide, OutsidePixels& result)
{
    jpeg_decompress_struct& info = reader.info;
    if (setjmp(reader.escape))
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    result.frame = ImageHeader{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    if (!result.frame->IsBelievable())
        return false;
    info.scale_num = JpegScale(*result.frame, largestSide);
    info.scale_denom = JpegScaleSteps;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    result.made = {static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    Pixels& pixels = result.pixels.emplace(result.made.width, result.made.height);
    pixels.rgba.resize(std::size_t{4} * pixels.width * pixels.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.At(0, static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            CmykToRgba(row, pixels.width, info.saw_Adobe_marker);
    }
    // What follows the last line, up to the end of the file, is not needed.
    return true;
}

OutsidePixels ReadJpeg(std::string_view bytes, int largestSide)
{
    OutsidePixels result;
    JpegReader reader;
    if (!ReadJpeg(reader, bytes, largestSide, result))
        result.pixels.reset();
    return result;
}

OutsidePixels ReadPng(std::string_view bytes)
{
    OutsidePixels result;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return result;
    result.frame = ImageHeader{static_cast<int>(image.width), static_cast<int>(image.height)};
    if (!result.frame->IsBelievable()) {
        png_image_free(&image);
        return result;
    }
    image.format = PNG_FORMAT_RGBA;
    result.made = *result.frame;
    Pixels pixels{result.made.width, result.made.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    // It frees what it holds whether it succeeds or not.
    if (png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr))
        result.pixels = std::move(pixels);
    return result;
}

}

OutsidePixels ReadOutsideImage(std::string_view bytes, int largestSide)
{
    if (bytes.starts_with(PngSignature))
        return ReadPng(bytes);
    if (bytes.starts_with(JpegStart))
        return ReadJpeg(bytes, largestSide);
    return {};
}

}
