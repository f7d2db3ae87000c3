#include "platform/ImageLibraries.h"

#include <fmt/core.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace confetti {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n", JpegStart = "\xff\xd8";

/// A real picture has a few dozen scans at most. Each one is a pass over every block of the picture, however few
/// bytes it takes in the file.
constexpr int MostJpegScans = 64;

/// What the library may hold while it decodes a JPEG file. A progressive file keeps every coefficient of every
/// component until its last scan, two bytes a sample, and the largest picture believed, in full colour at full
/// resolution, has three components of that side; its tables and buffers of rows come beside them. So a file that
/// asks for more, such as one of four printer's inks at that side, is refused before its first scan.
constexpr long JpegCoefficientBytes =
    long{2} * 3 * ImageHeader::LargestBelievableSide * ImageHeader::LargestBelievableSide;
constexpr long JpegBufferBytes = 4 << 20;
constexpr long LargestJpegDecodeBytes = JpegCoefficientBytes + JpegBufferBytes;

// Why a file is refused. They are made before any jump back, which would pass over the destructor of a text made on
// the way.
const std::string& Abandoned = OutsidePixels::Abandoned;
const std::string TooManyScans = fmt::format("a picture of more than {} scans", MostJpegScans),
                  TooMuchMemory =
                      fmt::format("a picture that takes more than {} MB to decode", LargestJpegDecodeBytes >> 20),
                  RunsOnPastItsRows = "a picture whose data runs on past its last row";

/// A decompressor whose errors jump back to `escape`, as the library asks, and which is refused through the same
/// jump when it is abandoned or reads more scans than a picture has. Its warnings are about the file, which is not
/// ours, and are not printed.
struct JpegReader {
    explicit JpegReader(std::stop_token abandoned) : abandoned(std::move(abandoned))
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr info) {
            auto& reader = *static_cast<JpegReader*>(info->client_data);
            const int code = info->err->msg_code;
            if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY)
                reader.Refuse(TooMuchMemory);
            std::longjmp(reader.escape, 1);
        };
        errors.output_message = [](j_common_ptr) {};
        jpeg_create_decompress(&info);
        info.client_data = this;
        // What a decode holds beyond this it would have to keep on a disk, which this library does not do: it gives up
        // instead.
        info.mem->max_memory_to_use = LargestJpegDecodeBytes;
        // Called at every row of blocks that is read and at every line that is written.
        progress.progress_monitor = [](j_common_ptr info) {
            auto& reader = *static_cast<JpegReader*>(info->client_data);
            if (reader.abandoned.stop_requested())
                reader.Refuse(Abandoned);
            if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MostJpegScans)
                reader.Refuse(TooManyScans);
        };
        info.progress = &progress;
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    [[noreturn]] void Refuse(const std::string& why)
    {
        refusal = &why;
        std::longjmp(escape, 1);
    }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    const std::stop_token abandoned;
    const std::string* refusal = nullptr;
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
        const auto lightLeft = [inverted](std::uint8_t ink) { return inverted ? ink : 255 - ink; };
        const int black = lightLeft(pixel[3]);
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((lightLeft(pixel[channel]) * black + 127) / 255);
        pixel[3] = 255;
    }
}

/// False when the library gave up on the file, or it was refused. What owns memory is made only in `result`, which
/// outlives the jump back: one made in this frame would have its destructor passed over.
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
    // A file of several scans is read whole here.
    jpeg_start_decompress(&info);
    Pixels& pixels = result.pixels.emplace(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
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

OutsidePixels ReadJpeg(std::string_view bytes, int largestSide, std::stop_token abandoned)
{
    OutsidePixels result;
    JpegReader reader(std::move(abandoned));
    if (!ReadJpeg(reader, bytes, largestSide, result)) {
        result.pixels.reset();
        result.refusal = reader.refusal ? *reader.refusal : "";
    }
    return result;
}

/// The image data is read so much at a time.
constexpr std::size_t PngReadBytes = 8 << 10;
/// Once every row is in, all that is left of the image data is the end of what was compressed. It may lie in a
/// chunk of its own, after the check of the one before and the header of its own.
constexpr std::size_t MostPngBytesAfterRows = PngReadBytes + 12;

/// A decompressor of a file in memory whose errors jump back to the library's own escape, and which is refused through
/// the same jump when it is abandoned or its image data runs on past the last row. Inflating what runs on would cost
/// work without end, so no more of it is read than may end what came before. Its warnings are about the file, which
/// is not ours, and are not printed.
struct PngReader {
    PngReader(std::string_view bytes, std::stop_token abandoned) : rest(bytes), abandoned(std::move(abandoned))
    {
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, this, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        info = png ? png_create_info_struct(png) : nullptr;
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    static void Read(png_structp png, png_bytep data, std::size_t length)
    {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (reader.AreRowsIn() && (reader.readAfterRows += length) > MostPngBytesAfterRows)
            reader.Refuse(RunsOnPastItsRows);
        if (length > reader.rest.size())
            png_error(png, "the file ends early");
        std::memcpy(data, reader.rest.data(), length);
        reader.rest.remove_prefix(length);
    }

    /// Once the last row of the last pass is in, the library has moved on past both.
    bool AreRowsIn() const
    {
        return png_get_current_pass_number(png) > 6 ||
               png_get_current_row_number(png) >= png_get_image_height(png, info);
    }

    [[noreturn]] void Refuse(const std::string& why)
    {
        refusal = &why;
        png_longjmp(png, 1);
    }

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view rest;
    std::size_t readAfterRows = 0;
    const std::stop_token abandoned;
    const std::string* refusal = nullptr;
};

/// False when the library gave up on the file, or it was refused. What owns memory is made only in `result`, which
/// outlives the jump back: one made in this frame would have its destructor passed over.
bool ReadPng(PngReader& reader, OutsidePixels& result)
{
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (!info || setjmp(png_jmpbuf(png)))
        return false;
    // Of what may come besides the pixels only transparency matters here; the rest is passed over unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_read_fn(png, &reader, &PngReader::Read);
    png_set_compression_buffer_size(png, PngReadBytes);
    png_read_info(png, info);
    result.frame = ImageHeader{static_cast<int>(png_get_image_width(png, info)),
                               static_cast<int>(png_get_image_height(png, info))};
    if (!result.frame->IsBelievable())
        return false;
    // Every kind of PNG becomes red, green, blue and alpha of 8 bits, each as the file has it.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    Pixels& pixels = result.pixels.emplace(result.frame->width, result.frame->height);
    pixels.rgba.resize(std::size_t{4} * pixels.width * pixels.height);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < pixels.height; ++y) {
            if (reader.abandoned.stop_requested())
                reader.Refuse(Abandoned);
            png_read_row(png, pixels.At(0, y), nullptr);
        }
    }
    // What follows the image data, up to the end of the file, is not needed.
    return true;
}

OutsidePixels ReadPng(std::string_view bytes, std::stop_token abandoned)
{
    OutsidePixels result;
    PngReader reader(bytes, std::move(abandoned));
    if (!reader.png || !ReadPng(reader, result)) {
        result.pixels.reset();
        result.refusal = reader.refusal ? *reader.refusal : "";
    }
    return result;
}

}

OutsidePixels ReadOutsideImage(std::string_view bytes, int largestSide, std::stop_token abandoned)
{
    if (bytes.starts_with(PngSignature))
        return ReadPng(bytes, std::move(abandoned));
    if (bytes.starts_with(JpegStart))
        return ReadJpeg(bytes, largestSide, std::move(abandoned));
    return {};
}

}
