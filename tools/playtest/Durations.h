#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace confetti::playtest {

/// Durations in milliseconds, kept as running figures in the same room however many there are, so that a walk of
/// hours costs what one of minutes does: how many, the longest, and how they spread, in buckets each 1% wider than the
/// last.
class Durations {
public:
    void Add(double ms);

    std::size_t Count() const { return count; }
    double Longest() const { return longest; }
    /// The time within which that share of them took place: the longest at 100, zero when there are none. Below 100 it
    /// is the top of the bucket where that share is reached: at most 1% above the duration there, or a microsecond for
    /// one shorter, and never above the longest.
    double Percentile(std::size_t percent) const;

private:
    /// From a microsecond to past a day.
    static constexpr double Shortest = 1e-3, Growth = 1.01;
    static constexpr std::size_t Buckets = 2600;

    std::array<std::uint64_t, Buckets> counts{};
    std::size_t count = 0;
    double longest = 0;
};

}
