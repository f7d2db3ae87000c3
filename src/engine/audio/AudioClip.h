#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace confetti {

/// A baked sound. Only its length is read until a device plays it.
struct AudioClip {
    std::string file;
    float seconds = 0;

    static std::shared_ptr<const AudioClip> Load(const std::string& path);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Decodes a sound file piece by piece.
class AudioDecoder {
public:
    explicit AudioDecoder(const std::string& file);

    explicit operator bool() const { return stream != nullptr; }
    /// Fills as much as is left with interleaved samples, and answers how many those were.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> stream;
};

}
