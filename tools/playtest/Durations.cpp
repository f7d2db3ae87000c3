#include "Durations.h"

#include <algorithm>
#include <cmath>

namespace confetti::playtest {

void Durations::Add(double ms)
{
    // Bucket b holds what lies above Shortest * Growth^(b-1), up to Shortest * Growth^b.
    const double place = ms > Shortest ? std::ceil(std::log(ms / Shortest) / std::log(Growth)) : 0;
    ++counts[std::min(static_cast<std::size_t>(place), Buckets - 1)];
    ++count;
    longest = std::max(longest, ms);
}

double Durations::Percentile(std::size_t percent) const
{
    if (count == 0 || percent >= 100)
        return longest;
    // As many as lie below the one at that share, which is the longest at 100.
    const std::size_t below = std::min(count * percent / 100, count - 1);
    std::size_t seen = 0;
    for (std::size_t bucket = 0; bucket < Buckets; ++bucket)
        if (seen += counts[bucket]; seen > below)
            return std::min(Shortest * std::pow(Growth, static_cast<double>(bucket)), longest);
    return longest;
}

}
