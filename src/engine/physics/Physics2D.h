#pragma once

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"

#include <cstdint>
#include <limits>

namespace confetti {

class Camera;

/// Every ray goes straight into the screen, so it is no more than a point of the world.
struct Ray {
    Vec2 point{0};
    /// A bit for each layer that it can hit.
    std::uint32_t layers = ~(1u << Layer::UI);

    /// Through a point of the screen. It hits only what that camera sees.
    static Ray Through(const Camera& camera, Vec2 screenPoint);
};

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point{0};
};

/// The colliders that are switched on, and the point query.
class Physics2D {
public:
    /// The first hits, front to back: by HitGroup, those without one last, and otherwise later nodes first.
    static std::vector<RaycastHit2D> Raycast(const Ray& ray, int maxHits = std::numeric_limits<int>::max());

private:
    friend class Collider2D;

    std::vector<Collider2D*> colliders;
};

}
