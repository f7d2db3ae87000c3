/*
 * Makes tweens that change a node's placement or a renderer's colour. Most pass a getter, a setter
 * and a target to PropertyTo; movement along points goes through Follow, which walks a Path by
 * distance so that speed does not depend on how the points are spaced. World and local versions
 * share their code by taking a Space, a set of member pointers that says which placement to read
 * and write.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

#include <glm/trigonometric.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace confetti {
namespace {

/// A node's placement in the world or in its parent.
struct Space {
    Vec3 (Node::*position)() const;
    void (Node::*setPosition)(Vec3);
    void (Node::*setAngles)(Vec3);
};

constexpr Space world{&Node::Position, &Node::SetPosition, &Node::SetAngles};
constexpr Space local{&Node::LocalPosition, &Node::SetLocalPosition, &Node::SetLocalAngles};

Tween MoveAxis(const Object* owner, Node* node, Space space, int axis, float to, float seconds)
{
    const auto get = [=](Node& moved) { return (moved.*space.position)()[axis]; };
    // Reads the whole position anew each time and replaces one axis, so tweens of x and y can run
    // on the same node together.
    const auto set = [=](Node& moved, float value) {
        Vec3 position = (moved.*space.position)();
        position[axis] = value;
        (moved.*space.setPosition)(position);
    };
    return PropertyTo(owner, node, get, set, to, seconds);
}

/// A line through points, which is walked by distance.
class Path {
public:
    // Needs at least one point, which Follow provides by putting the node's own position first.
    Path(std::vector<Vec3> through, PathType type)
    {
        // Drops a point equal to the one before it, such as a first point where the node already
        // stands. It would add no distance but would bend the rounded curve differently.
        through.erase(std::unique(through.begin(), through.end()), through.end());
        points = type == PathType::CatmullRom && through.size() > 2 ? Rounded(through) : std::move(through);
        // Keeps the distance walked up to each point, so both lists have the same length. Pieces
        // of length 3 and 4 give 0, 3 and 7.
        for (std::size_t i = 1; i < points.size(); ++i)
            distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }

    // Fractions below 0 stay at the start and those above 1 at the end. With distances 0, 3 and 7,
    // the fraction 0.5 is 3.5, which lies (3.5 - 3) / 4 = 0.125 of the way from the second point
    // to the third.
    Vec3 At(float fraction) const
    {
        const float distance = std::max(fraction, 0.0f) * distances.back();
        // The first entry is 0 and the distance is not negative, so there is an entry before the
        // one found. That one is strictly greater, so the division in the last line is never by 0.
        const auto next = std::upper_bound(distances.begin(), distances.end(), distance);
        if (next == distances.end())
            return points.back();
        const auto index = next - distances.begin();
        return Lerp(points[index - 1], points[index], (distance - next[-1]) / (*next - next[-1]));
    }

private:
    // Replaces each span by short straight pieces of a curve that goes through all the given
    // points. The first and last points stand in for the neighbours they lack. Three points give 2
    // * 24 + 1 = 49.
    static std::vector<Vec3> Rounded(const std::vector<Vec3>& through)
    {
        constexpr int piecesPerSpan = 24;
        const int last = static_cast<int>(through.size()) - 1;
        std::vector<Vec3> curve;
        for (int i = 0; i < last; ++i)
            for (int piece = 0; piece < piecesPerSpan; ++piece)
                curve.push_back(glm::catmullRom(through[std::max(i - 1, 0)], through[i], through[i + 1],
                                                through[std::min(i + 2, last)],
                                                static_cast<float>(piece) / piecesPerSpan));
        // Each span stops one piece short of its end, where the next begins, so the last point has
        // to be added.
        curve.push_back(through.back());
        return curve;
    }

    std::vector<Vec3> points;
    std::vector<float> distances{0};
};

Tween Follow(const Object* owner, Node* node, Space space, std::vector<Vec3> points, float seconds, PathType type,
             PathFacing facing)
{
    if (!node)
        return {};
    // The start position is read when this function is called, not when the tween is made. It adds
    // to its own copy of the points and then moves them into the path, so it can serve one call
    // only.
    return Tween::Start(owner, node, seconds, [=]() mutable {
        points.insert(points.begin(), (node->*space.position)());
        return [=, path = Path(std::move(points), type)](float t) {
            constexpr float glance = 0.005f;
            (node->*space.setPosition)(path.At(t));
            if (facing == PathFacing::Unchanged)
                return;
            // Looks from slightly behind to slightly ahead, which also works at the ends, where
            // the path stops at its first or last point. If both are the same point there is no
            // direction, and the angle stays. Moving right gives 0 degrees, moving up 90.
            if (const Vec2 ahead(path.At(t + glance) - path.At(t - glance)); ahead != Vec2(0))
                (node->*space.setAngles)({0, 0, glm::degrees(std::atan2(ahead.y, ahead.x))});
        };
    });
}

}

Tween MoveTo(const Object* owner, Node* node, Vec3 position, float seconds)
{
    return PropertyTo(owner, node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween MoveXTo(const Object* owner, Node* node, float x, float seconds)
{
    return MoveAxis(owner, node, world, 0, x, seconds);
}

Tween MoveYTo(const Object* owner, Node* node, float y, float seconds)
{
    return MoveAxis(owner, node, world, 1, y, seconds);
}

Tween LocalMoveTo(const Object* owner, Node* node, Vec3 position, float seconds)
{
    return PropertyTo(owner, node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween LocalMoveXTo(const Object* owner, Node* node, float x, float seconds)
{
    return MoveAxis(owner, node, local, 0, x, seconds);
}

Tween LocalMoveYTo(const Object* owner, Node* node, float y, float seconds)
{
    return MoveAxis(owner, node, local, 1, y, seconds);
}

Tween ScaleTo(const Object* owner, Node* node, Vec3 scale, float seconds)
{
    return PropertyTo(owner, node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween LocalRotateTo(const Object* owner, Node* node, Vec3 angles, float seconds)
{
    return PropertyTo(owner, node, &Node::LocalAngles, &Node::SetLocalAngles, angles, seconds);
}

Tween ColorTo(const Object* owner, Renderer* renderer, Color color, float seconds)
{
    const auto set = [](Renderer& tinted, Color value) { tinted.color = value; };
    return PropertyTo(owner, renderer, &Renderer::color, set, color, seconds);
}

Tween FadeTo(const Object* owner, Renderer* renderer, float alpha, float seconds)
{
    // Touches alpha alone, so the other components can be changed meanwhile.
    const auto get = [](Renderer& faded) { return faded.color.a; };
    const auto set = [](Renderer& faded, float value) { faded.color.a = value; };
    return PropertyTo(owner, renderer, get, set, alpha, seconds);
}

Tween MoveAlong(const Object* owner, Node* node, std::vector<Vec3> points, float seconds, PathType type,
                PathFacing facing)
{
    return Follow(owner, node, world, std::move(points), seconds, type, facing);
}

Tween LocalMoveAlong(const Object* owner, Node* node, std::vector<Vec3> points, float seconds, PathType type,
                     PathFacing facing)
{
    return Follow(owner, node, local, std::move(points), seconds, type, facing);
}

}
