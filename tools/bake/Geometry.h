#pragma once

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>
#include <vector>

namespace confetti::bake {

constexpr double PixelsPerUnit = 108;

using Point = glm::dvec2;
using Outline = std::vector<Point>;
/// A transform of the plane, in which y grows downwards.
using Affine = glm::dmat3;

inline const Affine Identity(1);

inline Point Apply(const Affine& transform, Point point)
{
    return Point(transform * glm::dvec3(point, 1));
}

inline Outline Apply(const Affine& transform, Outline outline)
{
    for (Point& point : outline)
        point = Apply(transform, point);
    return outline;
}

inline Affine Translation(Point by)
{
    return {1, 0, 0, 0, 1, 0, by.x, by.y, 1};
}

inline Affine Scaling(Point by)
{
    return {by.x, 0, 0, 0, by.y, 0, 0, 0, 1};
}

/// Clockwise on the screen.
inline Affine Rotation(double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), 0, -std::sin(angle), std::cos(angle), 0, 0, 0, 1};
}

/// A transform as a scale, then a turn, then a move. A mirror goes to the axis that leaves the smaller turn.
struct Placement {
    explicit Placement(const Affine& transform)
        : position(transform[2]), scale(std::hypot(transform[0].x, transform[0].y), 0)
    {
        const double area = glm::determinant(transform);
        if (area < 0 && transform[0].x < 0)
            scale.x = -scale.x;
        scale.y = area / scale.x;
        degrees = std::atan2(transform[0].y / scale.x, transform[0].x / scale.x) * 180 / std::numbers::pi;
    }

    Point position;
    Point scale;
    double degrees;
};

/// An upright rectangle; empty until something is added.
struct Box {
    Point min{HUGE_VAL};
    Point max{-HUGE_VAL};

    bool Empty() const { return min.x > max.x; }
    Point Size() const { return Empty() ? Point(0) : max - min; }
    Point Middle() const { return Empty() ? Point(0) : (min + max) / 2.0; }
    Outline Corners() const { return Empty() ? Outline() : Outline{min, {max.x, min.y}, max, {min.x, max.y}}; }

    void Add(Point point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Add(const Outline& points, const Affine& transform = Identity)
    {
        for (Point point : points)
            Add(Apply(transform, point));
    }
};

}
