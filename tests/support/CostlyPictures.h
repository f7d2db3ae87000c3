#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Pictures made byte by byte, among them small files that ask a decoder for far more work or memory than their size
/// suggests, and honest ones beside them, for the tests and the bench alike.
namespace confetti::CostlyPictures {

/// A progressive JPEG of that side, of one grey channel or of four printer's inks, whose first scan is followed by
/// that many more of the first channel, all without data: ten bytes apiece, and each a pass over every block.
std::string ProgressiveJpeg(int side, int scans, int channels = 1);

/// A progressive JPEG of one colour, of red, green and blue each kept at full resolution, as the library writes it
/// for a camera's or a program's picture. Until its last scan a decoder holds two bytes a sample for each of the
/// three, which the largest such picture believed needs.
std::string ColourJpeg(int width, int height, std::uint8_t grey);

/// A PNG of one colour. `sample` holds a pixel's samples as the file stores them, each of `bitDepth` bits, for that
/// kind of PNG; a palette file takes its palette and transparency.
struct Png {
    int width = 1, height = 1;
    int bitDepth = 8;
    /// 0 grey, 2 red, green and blue, 3 palette, 4 grey and alpha, 6 red, green, blue and alpha.
    int kind = 0;
    std::vector<unsigned> sample{0};
    std::string palette, transparency;
    bool interlaced = false;
    /// How many bytes of zeros the image data inflates to beyond its rows.
    std::size_t runsOn = 0;

    std::string File() const;
};

}
