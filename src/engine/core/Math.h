#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace confetti {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

/// The pixels of a drawing, and of the logical screen, in one world unit.
inline constexpr float PixelsPerUnit = 108;

/// An upright rectangle from its lowest corner.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// One step of a critically damped spring that reaches the target in about smoothTime and never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime);

}
