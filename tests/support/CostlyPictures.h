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

/// An honest progressive JPEG of one grey, written by the library with its three channels at full resolution, as a
/// camera or a program may write a photo. Until its last scan a decoder holds two bytes a sample of each channel.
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
