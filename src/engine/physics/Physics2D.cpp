#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace confetti {
namespace {

/// Compares greater the farther in front the collider is: its group's order, then its place in the tree.
std::vector<int> Depth(const Collider2D& collider)
{
    const auto& siblings = collider.GetNode()->Components();
    const auto own = std::find_if(siblings.begin(), siblings.end(), [&](auto& one) { return one.get() == &collider; });
    // Negative, so that a node's own colliders come before those of its children.
    std::vector<int> depth{static_cast<int>(own - siblings.end())};
    for (const Node* node = collider.GetNode(); node; node = node->Parent())
        depth.push_back(node->SiblingIndex());
    const auto* group = collider.GetNode()->GetInParents<HitGroup>();
    depth.push_back(group ? group->order : std::numeric_limits<int>::min());
    std::reverse(depth.begin(), depth.end());
    return depth;
}

}

Ray Ray::Through(const Camera& camera, Vec2 screenPoint)
{
    return {camera.ScreenToWorld(screenPoint), camera.cullingMask};
}

std::vector<RaycastHit2D> Physics2D::Raycast(const Ray& ray, int maxHits)
{
    std::vector<std::pair<std::vector<int>, Collider2D*>> found;
    for (Collider2D* collider : Engine::System<Physics2D>().colliders)
        if ((ray.layers >> collider->GetNode()->layer & 1) && collider->Contains(ray.point))
            found.emplace_back(Depth(*collider), collider);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<RaycastHit2D> hits;
    for (const auto& [depth, collider] : found)
        if (std::ssize(hits) < maxHits)
            hits.push_back({collider, ray.point});
    return hits;
}

}
