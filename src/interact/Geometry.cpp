/*
 * Tests segments by the signs of cross products and polygons by counting the edges below a point.
 */
#include "interact/Geometry.h"

namespace confetti {
namespace {

float Cross(Vec2 u, Vec2 v)
{
    return u.x * v.y - u.y * v.x;
}

bool Straddles(Segment segment, Segment line)
{
    const Vec2 along = line.end - line.start;
    // A negative product means that the ends lie on opposite sides of the line; an end on the line
    // gives zero and fails.
    return Cross(along, segment.start - line.start) * Cross(along, segment.end - line.start) < 0;
}

}

std::optional<Vec2> GetCrossPoint(Segment a, Segment b)
{
    // Parallel segments fail here, which keeps the divisor below from being zero.
    if (!Straddles(a, b) || !Straddles(b, a))
        return std::nullopt;
    const Vec2 alongA = a.end - a.start;
    const Vec2 alongB = b.end - b.start;
    // For (0,0)-(4,4) and (0,4)-(4,0) the fraction is -16 / -32, so the answer is (2,2).
    return a.start + alongA * (Cross(b.start - a.start, alongB) / Cross(alongA, alongB));
}

std::optional<Vec2> CrossPointAboveOrBelow(Vec2 point, Segment segment)
{
    constexpr Vec2 Reach{0, 100};
    return GetCrossPoint(segment, {point + Reach, point - Reach});
}

bool IsPointInPolygon(Vec2 point, std::span<const Vec2> corners)
{
    if (corners.size() < 3)
        return false;
    bool inside = false;
    Vec2 previous = corners.back();
    for (const Vec2 corner : corners) {
        // The first test also skips upright edges, whose division would be by zero.
        if ((point.x > corner.x) != (point.x > previous.x) &&
            point.y > corner.y + (point.x - corner.x) / (previous.x - corner.x) * (previous.y - corner.y))
            inside = !inside;
        previous = corner;
    }
    return inside;
}

}
