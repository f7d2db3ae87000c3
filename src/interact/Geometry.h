#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace confetti {

struct Segment {
    Vec2 start, end;
};

/// Where they cross. Touching at an end, or lying along each other, does not count.
std::optional<Vec2> GetCrossPoint(Segment a, Segment b);
/// Where the upright line through that point crosses the segment, if that is within 100 units of it.
std::optional<Vec2> CrossPointAboveOrBelow(Vec2 point, Segment segment);
/// By the even-odd rule.
bool IsPointInPolygon(Vec2 point, std::span<const Vec2> corners);

}
