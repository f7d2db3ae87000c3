#pragma once

#include <cstddef>
#include <vector>

namespace confetti::bake {

/// Interleaved audio, with 1 as full scale.
struct Samples {
    static constexpr int Rate = 44100;

    double Seconds() const { return double(data.size()) / channels / Rate; }
    double Peak() const;
    /// The root mean square of its loudest stretch of this length.
    double Loudness(double seconds) const;

    void Amplify(double factor);
    void Mix(const Samples& other, double start);
    /// Makes it this long. What lay beyond is added to the start, where a loop plays it next.
    void Fold(double seconds);
    /// Ends it softly once it has died away, or after `seconds` if that is not 0.
    void End(double seconds);

    int channels = 1;
    std::vector<float> data;

private:
    size_t Offset(double seconds) const;
};

/// The factor of a gain in decibels.
double FromDecibels(double decibels);

}
