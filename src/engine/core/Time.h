#pragma once

#include <cstdint>

/// The game's only clock. It counts steps, so real time and game time are the same thing.
namespace confetti::Time {

inline constexpr int StepsPerSecond = 60;
inline constexpr float Delta = 1.0f / StepsPerSecond;

/// The number of the running step; 0 before the first.
int Frame();
/// Seconds since the start.
double Now();
/// The calendar: milliseconds since 1970, UTC.
std::int64_t UnixMilliseconds();

/// The whole steps that it takes for that time to pass.
int StepsIn(float seconds);

}
