#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace confetti {

/// An area of its node that the point query can find, for as long as it is enabled and its node is active.
class Collider2D : public Component {
public:
    /// Only the shape counts here, not whether it is switched on. One that is scaled to nothing contains nothing.
    bool Contains(Vec2 worldPoint) const;
    /// The upright box around it, in the world.
    virtual Rect Bounds() const = 0;
    /// A world point well inside it, which the middle of its bounds need not be.
    Vec2 InnerPoint() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    virtual bool ContainsLocal(Vec2 point) const = 0;
    virtual Vec2 LocalInnerPoint() const = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 center{0};
    Vec2 size{1};

    Rect Bounds() const override;
    void Load(const Data& data) override;

private:
    bool ContainsLocal(Vec2 point) const override;
    Vec2 LocalInnerPoint() const override { return center; }
};

class CircleCollider2D final : public Collider2D {
public:
    Vec2 center{0};
    float radius = 0.5f;

    Rect Bounds() const override;
    void Load(const Data& data) override;

private:
    bool ContainsLocal(Vec2 point) const override;
    Vec2 LocalInnerPoint() const override { return center; }
};

/// Covers what any of its paths encloses.
class PolygonCollider2D final : public Collider2D {
public:
    using Path = std::vector<Vec2>;

    /// In its node's coordinates.
    std::vector<Path> paths;

    /// The corners of one path, in the world.
    Path WorldPath(std::size_t index) const;
    Rect Bounds() const override;
    void Load(const Data& data) override;

private:
    bool ContainsLocal(Vec2 point) const override;
    Vec2 LocalInnerPoint() const override;
};

/// Says how far in front the colliders on and below its node are, down to the next HitGroup. The game puts one on
/// each prop's root and keeps it equal to the prop's lowest sorting order.
class HitGroup final : public Component {
public:
    int order = 0;
};

}
