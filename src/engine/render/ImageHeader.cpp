/*
 * Finds a picture's size in the first bytes of its file without decoding it, and works out smaller
 * sizes of the same shape. Read chooses the format by its signature and does not apply
 * IsBelievable, which is left to the caller.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <cmath>

namespace confetti {
namespace {

int BigEndian16(std::string_view bytes, std::size_t at)
{
    // A plain char may be signed, and a byte such as 0x80 would then spoil the sum with its sign
    // bits.
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

std::optional<ImageHeader> ReadPng(std::string_view bytes)
{
    constexpr std::size_t width = 16, height = 20;
    // PNG sizes have four bytes each; the upper two must be zero, so a side is at most 65535.
    if (bytes.size() < height + 4 || BigEndian16(bytes, width) != 0 || BigEndian16(bytes, height) != 0)
        return {};
    return ImageHeader{BigEndian16(bytes, width + 2), BigEndian16(bytes, height + 2)};
}

/// Skips from segment to segment until the one that starts the frame.
std::optional<ImageHeader> ReadJpeg(std::string_view bytes)
{
    constexpr int baseline = 0xffc0, progressive = 0xffc2, filler = 0xffff;
    // Starts after the two bytes that open the file. The nine bytes needed are marker, length, one
    // byte of precision, height and width.
    for (std::size_t at = 2; at + 9 <= bytes.size();) {
        const int marker = BigEndian16(bytes, at);
        if (marker >= baseline && marker <= progressive)
            return ImageHeader{BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5)};
        // The length counts its own two bytes but not the marker's, so a length of 16 moves on by
        // 18.
        at += marker == filler ? 1 : 2 + BigEndian16(bytes, at + 2);
    }
    return {};
}

}

std::optional<ImageHeader> ImageHeader::Read(std::string_view bytes)
{
    const auto header = bytes.starts_with("\x89PNG\r\n\x1a\n") ? ReadPng(bytes)
                        : bytes.starts_with("\xff\xd8\xff")    ? ReadJpeg(bytes)
                                                               : std::nullopt;
    return header && header->width > 0 && header->height > 0 ? header : std::nullopt;
}

bool ImageHeader::IsBelievable() const
{
    return width <= LargestBelievableSide && height <= LargestBelievableSide;
}

ImageHeader ImageHeader::Within(int largestSide) const
{
    const int longest = std::max(width, height);
    if (longest <= largestSide)
        return *this;
    const auto side = [longest, largestSide](int length) {
        // 4000 by 1000 within 1024 gives 1024 by 256. A very thin picture keeps a side of at least
        // 1, and the double keeps the product from overflowing.
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(length) * largestSide / longest)));
    };
    return {side(width), side(height)};
}

}
