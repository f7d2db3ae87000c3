/*
 * Builds JPEG and PNG files in memory. The progressive JPEG and the PNG are put together from
 * segments and chunks by the helpers here, so they can hold what an ordinary encoder would not
 * write, while ColourJpeg leaves the work to libjpeg. For a PNG, Rows lays out the samples,
 * Deflate compresses them with the extra zeros behind, and File wraps the result in chunks.
 */
#include "support/CostlyPictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace confetti::CostlyPictures {
namespace {

using namespace std::string_literals;

// The high byte comes first, as both formats want it: 300 gives 0x01 0x2c. Bits above the lowest
// 16 are lost.
std::string Bytes16(std::size_t value)
{
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Bytes32(std::size_t value)
{
    return Bytes16(value >> 16) + Bytes16(value & 0xffff);
}

/// A JPEG file's segment: its marker, its length and what it holds.
std::string Segment(int marker, const std::string& body)
{
    // The length counts its own two bytes but not the marker, so a body of 6 bytes is announced as
    // 8.
    return "\xff"s + static_cast<char>(marker) + Bytes16(body.size() + 2) + body;
}

/// A scan header of those channels, for those coefficients; the channels' tables are the first.
std::string ScanHeader(int channels, int first, int last)
{
    // For one channel the body is 1 + 2 + 3 = 6 bytes, which with the marker and the length makes
    // a segment of 10.
    std::string body(1, static_cast<char>(channels));
    for (int channel = 1; channel <= channels; ++channel)
        body += static_cast<char>(channel) + "\0"s;
    return Segment(0xda, body + static_cast<char>(first) + static_cast<char>(last) + "\0"s);
}

/// A PNG file's chunk: its length, its type, what it holds and the check of the last two.
std::string Chunk(const std::string& type, const std::string& body)
{
    const std::string checked = type + body;
    // The check covers the type and the body but not the length in front of them.
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
    return Bytes32(body.size()) + checked + Bytes32(check);
}

/// The rows of each pass of the picture, as they are laid out before they are compressed.
std::string Rows(const Png& png)
{
    struct Pass {
        int x, y, dx, dy;
    };
    // For each pass, the first column and row it takes and the steps to the next ones.
    constexpr std::array<Pass, 7> Adam7{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    const std::vector<Pass> passes =
        png.interlaced ? std::vector(Adam7.begin(), Adam7.end()) : std::vector<Pass>{{0, 0, 1, 1}};
    const std::size_t pixelBits = png.sample.size() * png.bitDepth;
    std::string rows;
    for (const auto& [x, y, dx, dy] : passes) {
        // Rounds up, so a pass counts its last partial step. With a width of 5, the second pass
        // has (5 - 4 + 7) / 8 = 1 column; with a width of 1 it has 4 / 8 = 0 and is left out, as
        // the format gives an empty pass no bytes at all.
        const int width = (png.width - x + dx - 1) / dx, height = (png.height - y + dy - 1) / dy;
        if (width <= 0 || height <= 0)
            continue;
        std::string row((width * pixelBits + 7) / 8, '\0');
        for (std::size_t bit = 0; bit < width * pixelBits; bit += png.bitDepth) {
            // The samples of a pixel take turns: with three samples of 8 bits, bit 32 belongs to
            // sample 4, and 4 % 3 = 1 is the second.
            const unsigned sample = png.sample[bit / png.bitDepth % png.sample.size()];
            // Writes the highest bit first. A sample of 2 in two bits sets the first bit of its
            // pair, so as the second pixel of a grey row it sets 0x20.
            for (int b = 0; b < png.bitDepth; ++b)
                if (sample >> (png.bitDepth - 1 - b) & 1)
                    row[(bit + b) / 8] = static_cast<char>(row[(bit + b) / 8] | 0x80 >> ((bit + b) % 8));
        }
        // One row serves for all lines, as the picture has one colour. The zero in front is the
        // filter type, which says that the bytes stand unfiltered.
        for (int line = 0; line < height; ++line)
            rows += '\0' + row;
    }
    return rows;
}

/// The bytes compressed, and then so many zeros. What compresses a thousandfold is fed a piece at a time.
std::string Deflate(const std::string& bytes, std::size_t zeros)
{
    z_stream stream{};
    // Z_RLE looks just for runs of one byte, which is quick and enough for zeros. MAX_WBITS keeps
    // the zlib wrapper that a PNG needs.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
    std::string compressed;
    std::array<unsigned char, 1 << 16> out;
    const std::string piece(1 << 20, '\0');
    const auto feed = [&](const std::string& in, std::size_t size, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        stream.avail_in = static_cast<uInt>(size);
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = out.data();
            stream.avail_out = out.size();
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    feed(bytes, bytes.size(), Z_NO_FLUSH);
    // The same piece is fed over and over: 2.5 MiB of zeros go in as 1, 1 and 0.5 MiB.
    for (; zeros > 0; zeros -= std::min(zeros, piece.size()))
        feed(piece, std::min(zeros, piece.size()), Z_NO_FLUSH);
    feed(piece, 0, Z_FINISH);
    deflateEnd(&stream);
    return compressed;
}

}

std::string ProgressiveJpeg(int side, int scans, int channels)
{
    std::string frame = "\x08"s + Bytes16(side) + Bytes16(side) + static_cast<char>(channels);
    for (int channel = 1; channel <= channels; ++channel)
        frame += static_cast<char>(channel) + "\x11\x00"s;
    // A table of ones, and a code of one bit for "no change" and for "the block ends", which no scan here uses.
    std::string jpeg = "\xff\xd8"s + Segment(0xdb, "\0"s + std::string(64, '\1')) + Segment(0xc2, frame) +
                       Segment(0xc4, "\x00\x01"s + std::string(15, '\0') + "\0"s) +
                       Segment(0xc4, "\x10\x01"s + std::string(15, '\0') + "\0"s) + ScanHeader(channels, 0, 0);
    for (int scan = 0; scan < scans; ++scan)
        jpeg += ScanHeader(1, 1, 63);
    return jpeg + "\xff\xd9"s;
}

std::string ColourJpeg(int width, int height, std::uint8_t grey)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    // Given a null pointer, libjpeg allocates the buffer itself. The pointer and size are final
    // after jpeg_finish_compress, and the buffer is freed here.
    jpeg_mem_dest(&info, &file, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    // The defaults store the colour channels at a lower resolution than the brightness, so the
    // factors are set after them.
    for (int channel = 0; channel < 3; ++channel)
        info.comp_info[channel].h_samp_factor = info.comp_info[channel].v_samp_factor = 1;
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t{3} * width, grey);
    for (JSAMPROW rows = row.data(); info.next_scanline < info.image_height;)
        jpeg_write_scanlines(&info, &rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(file), size);
    std::free(file);
    return jpeg;
}

std::string Png::File() const
{
    const std::string header = Bytes32(width) + Bytes32(height) + static_cast<char>(bitDepth) +
                               static_cast<char>(kind) + "\0\0"s + static_cast<char>(interlaced);
    std::string png = "\x89PNG\r\n\x1a\n"s + Chunk("IHDR", header);
    // The order matters to a decoder: the palette comes before the transparency, and both before
    // the image data.
    if (!palette.empty())
        png += Chunk("PLTE", palette);
    if (!transparency.empty())
        png += Chunk("tRNS", transparency);
    return png + Chunk("IDAT", Deflate(Rows(*this), runsOn)) + Chunk("IEND", "");
}

}
