/*
 * Does the arithmetic on interleaved audio: levels, mixing, folding for loops and the fade at the
 * end. Times become indices through Offset, which gives whole frames, so the channels cannot swap
 * places.
 */
#include "bake/sound/Samples.h"

#include <algorithm>
#include <cmath>

namespace confetti::bake {

namespace {

/// Below the peak.
constexpr double InaudibleDecibels = -50;

}

double FromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

size_t Samples::Offset(double seconds) const
{
    return std::lround(seconds * Rate) * channels;
}

double Samples::Peak() const
{
    float peak = 0;
    for (const float sample : data)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Keeps a running sum of squares over the last window. Audio shorter than the window is still
// divided by all of it: 0.03 seconds at full scale in a window of 0.15 gives the root of 0.2,
// about 0.45.
double Samples::Loudness(double seconds) const
{
    const size_t window = std::max<size_t>(Offset(seconds), 1);
    double energy = 0, most = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        energy += double(data[i]) * data[i];
        if (i >= window)
            energy -= double(data[i - window]) * data[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void Samples::Amplify(double factor)
{
    for (float& sample : data)
        sample *= factor;
}

void Samples::Mix(const Samples& other, double start)
{
    const size_t offset = Offset(start);
    data.resize(std::max(data.size(), offset + other.data.size()));
    for (size_t i = 0; i < other.data.size(); ++i)
        data[offset + i] += other.data[i];
}

void Samples::Fold(double seconds)
{
    // At least one frame, or the remainder below would divide by zero.
    const size_t size = std::max<size_t>(Offset(seconds), channels);
    for (size_t i = size; i < data.size(); ++i)
        data[i % size] += data[i];
    data.resize(size);
}

void Samples::End(double seconds)
{
    const double inaudible = Peak() * FromDecibels(InaudibleDecibels);
    size_t size = data.size();
    while (size > 0 && std::abs(data[size - 1]) < inaudible)
        --size;
    // A cut falls in audible sound and fades over its last third; a natural end needs just 5 ms
    // against a click.
    const bool cut = seconds > 0 && Offset(seconds) < size;
    size = cut ? Offset(seconds) : size - size % channels;
    data.resize(size);

    const size_t fade = std::min(size, Offset(cut ? seconds / 3 : 0.005));
    for (size_t i = 0; i < fade; ++i)
        data[size - 1 - i] *= float(i) / fade;
}

}
