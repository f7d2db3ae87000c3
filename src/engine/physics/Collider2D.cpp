/*
 * Answers whether a world point lies in a collider, where its bounds are and which point is well
 * inside. Shapes are kept in node coordinates: Frame carries them to the world, while Contains
 * brings the point back, so that each shape needs only a local test. Colliders enter the list of
 * Physics2D when enabled and leave it when disabled.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace confetti {
namespace {

using Path = PolygonCollider2D::Path;

/// The node's placement as it looks from the front: where its two axes and its origin are in the world.
struct Frame {
    explicit Frame(const Node& node) : x(node.WorldMatrix()[0]), y(node.WorldMatrix()[1]), origin(node.WorldMatrix()[3])
    {
    }
    Vec2 ToWorld(Vec2 point) const { return origin + x * point.x + y * point.y; }

    Vec2 x, y, origin;
};

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Calls `visit` with the x of each place where the path crosses that height.
template <class Visit>
void ForEachCrossing(const Path& path, float y, Visit visit)
{
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 a = path[i], b = path[(i + 1) % path.size()];
        // A corner exactly at that height counts as below, so a path passing through it is counted
        // once. Level edges are skipped, which keeps the division from zero. The edge from (0, 0)
        // to (4, 2) crosses height 1 at x = 2.
        if ((a.y > y) != (b.y > y))
            visit(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
}

float DistanceToEdge(const Path& path, Vec2 point)
{
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 a = path[i], edge = path[(i + 1) % path.size()] - a;
        // The floor keeps two equal corners from dividing by zero; the corner itself is then
        // measured.
        const float along = glm::dot(point - a, edge) / std::max(glm::dot(edge, edge), 1e-12f);
        nearest = std::min(nearest, glm::distance(point, a + edge * std::clamp(along, 0.0f, 1.0f)));
    }
    return nearest;
}

}

bool Collider2D::Contains(Vec2 worldPoint) const
{
    const Frame frame(*GetNode());
    const float area = Cross(frame.x, frame.y);
    const Vec2 offset = worldPoint - frame.origin;
    // Solves for the local point by cross products. With axes (2, 0) and (0, 4) the area is 8, and
    // offset (1, 2) becomes (4, 4) / 8 = (0.5, 0.5). The area keeps its sign, so mirrored nodes
    // come out right.
    return std::abs(area) > 1e-10f && ContainsLocal(Vec2(Cross(offset, frame.y), Cross(frame.x, offset)) / area);
}

Vec2 Collider2D::InnerPoint() const
{
    return Frame(*GetNode()).ToWorld(LocalInnerPoint());
}

void Collider2D::OnEnable()
{
    Engine::System<Physics2D>().colliders.push_back(this);
}

void Collider2D::OnDisable()
{
    std::erase(Engine::System<Physics2D>().colliders, this);
}

Rect BoxCollider2D::Bounds() const
{
    const Frame frame(*GetNode());
    // Adds up the reach of both sides: a 2 by 2 box turned by 45 degrees gets about 2.83 each way.
    const Vec2 extent = glm::abs(frame.x * size.x) + glm::abs(frame.y * size.y);
    return {frame.ToWorld(center) - extent * 0.5f, extent};
}

void BoxCollider2D::Load(const Data& data)
{
    center = data["center"].AsVec2();
    size = data["size"].AsVec2(size);
}

bool BoxCollider2D::ContainsLocal(Vec2 point) const
{
    return Rect{center - size * 0.5f, size}.Contains(point);
}

Rect CircleCollider2D::Bounds() const
{
    const Frame frame(*GetNode());
    // The node's axes make the circle an ellipse, whose half width combines the x parts of both; a
    // pure turn leaves the radius unchanged.
    const Vec2 reach = radius * Vec2(std::hypot(frame.x.x, frame.y.x), std::hypot(frame.x.y, frame.y.y));
    return {frame.ToWorld(center) - reach, reach * 2.0f};
}

void CircleCollider2D::Load(const Data& data)
{
    center = data["center"].AsVec2();
    radius = data["radius"].Float(radius);
}

bool CircleCollider2D::ContainsLocal(Vec2 point) const
{
    return glm::distance(point, center) <= radius;
}

Path PolygonCollider2D::WorldPath(std::size_t index) const
{
    const Frame frame(*GetNode());
    Path path = paths.at(index);
    for (Vec2& corner : path)
        corner = frame.ToWorld(corner);
    return path;
}

Rect PolygonCollider2D::Bounds() const
{
    const Frame frame(*GetNode());
    // Low starts above high, which is how a collider without corners is recognised at the end.
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Path& path : paths)
        for (const Vec2 corner : path) {
            low = glm::min(low, frame.ToWorld(corner));
            high = glm::max(high, frame.ToWorld(corner));
        }
    return low.x <= high.x ? Rect{low, high - low} : Rect{frame.origin};
}

void PolygonCollider2D::Load(const Data& data)
{
    for (const Data& corners : data["paths"].Items()) {
        Path& path = paths.emplace_back();
        for (const Data& corner : corners.Items())
            path.push_back(corner.AsVec2());
    }
}

bool PolygonCollider2D::ContainsLocal(Vec2 point) const
{
    return std::any_of(paths.begin(), paths.end(), [point](const Path& path) {
        bool inside = false;
        // Each crossing to the right flips the answer: in a square from 0 to 4, the point (1, 2)
        // has one, at 4, and is inside, while (5, 2) has none.
        ForEachCrossing(path, point.y, [&](float x) { inside ^= x > point.x; });
        return inside;
    });
}

/// Cuts each path at several heights, and takes the middle of the cut that is farthest from any edge.
Vec2 PolygonCollider2D::LocalInnerPoint() const
{
    Vec2 best(0);
    // Lower than a real distance, so the first cut is taken even without room; with no cut the
    // result stays (0, 0).
    float bestRoom = -1;
    for (const Path& path : paths) {
        if (path.empty())
            continue;
        const auto [low, high] =
            std::minmax_element(path.begin(), path.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        for (const float share : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f}) {
            const float y = std::lerp(low->y, high->y, share);
            std::vector<float> crossings;
            ForEachCrossing(path, y, [&](float x) { crossings.push_back(x); });
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit: 1, 3, 6, 8 gives the spans 1 to 3 and 6
            // to 8, and the gap between them is outside.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const Vec2 middle((crossings[i] + crossings[i + 1]) / 2, y);
                if (const float room = DistanceToEdge(path, middle); room > bestRoom) {
                    best = middle;
                    bestRoom = room;
                }
            }
        }
    }
    return best;
}

}
