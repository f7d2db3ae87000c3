/*
 * Keeps UI rectangles in place relative to their parents and converts points between local, world
 * and screen space. A position is stored only in the node; the anchored position is derived from
 * it, the parent's rectangle, the anchors and the pivot. Changes of size or pivot go through
 * Reshape, which carries the children along. Screen conversions use the camera of the nearest
 * canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Data.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>

namespace confetti {
namespace {

// All four corners are converted, as a rotation can make any of them the outermost. A 100x20
// rectangle turned by 90 degrees gives a box of 20x100.
template <class Convert>
Rect BoxAround(const Rect& rect, Convert convert)
{
    Vec2 low = convert(rect.min), high = low;
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = convert(rect.min + rect.size * corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

}

Rect RectTransform::WorldRect() const
{
    return BoxAround(LocalRect(), [this](Vec2 point) { return Vec2(GetNode()->ToWorld({point, 0})); });
}

Rect RectTransform::ScreenRect() const
{
    return BoxAround(LocalRect(), [this](Vec2 point) { return LocalToScreen(point); });
}

Rect RectTransform::Anchors() const
{
    const auto* parent = GetNode()->Find<RectTransform>("..");
    return AnchorsIn(parent ? parent->LocalRect() : Rect());
}

// Anchors from (0, 0) to (1, 0) in a 200x100 parent give a strip 200 wide and 0 high along its
// bottom edge.
Rect RectTransform::AnchorsIn(const Rect& parent) const
{
    return {parent.min + parent.size * anchorMin, parent.size * (anchorMax - anchorMin)};
}

Vec2 RectTransform::AnchoredPosition() const
{
    const Rect anchors = Anchors();
    // Measured from the point that lies at the pivot's fraction of the anchor rectangle, so it
    // also depends on the pivot.
    return Vec2(GetNode()->LocalPosition()) - anchors.min - anchors.size * pivot;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    const Rect anchors = Anchors();
    GetNode()->SetLocalXY(anchors.min + anchors.size * pivot + position);
}

void RectTransform::SetPivot(Vec2 newPivot)
{
    // Read before the pivot changes and put back after. With anchors at a single point the node
    // stays where it is, and its rectangle shifts around it.
    const Vec2 position = AnchoredPosition();
    Reshape(size, newPivot);
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    // Both are relative to the old anchors, so they must be read before the new ones are stored.
    const Vec2 position = AnchoredPosition(), delta = SizeDelta();
    anchorMin = min;
    anchorMax = max;
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    // The pivot sits at its own fraction between the two offsets. Offsets of (10, 10) and (-10,
    // -10) give a size delta of -20 and, with a centred pivot, a position of 0.
    SetAnchoredPosition(glm::mix(min, max, pivot));
}

// Also clears depth, rotation and scale, so nothing set on the node before shifts it off its
// parent.
void RectTransform::Stretch()
{
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    Reshape(Anchors().size, Vec2(0.5f));
    GetNode()->SetLocalPosition({Anchors().Center(), 0});
    GetNode()->SetLocalAngles(Vec3(0));
    GetNode()->SetLocalScale(Vec3(1));
}

void RectTransform::Reshape(Vec2 newSize, Vec2 newPivot)
{
    const Rect before = LocalRect();
    size = newSize;
    pivot = newPivot;
    // Without a change in the rectangle the children need no update.
    if (LocalRect() == before)
        return;
    for (Node* node : GetNode()->Children())
        if (auto* child = node->Get<RectTransform>()) {
            // Each child follows its anchors: it moves with their lower corner and grows as they
            // spread. If a parent with a centred pivot goes from 200 to 300 wide, a fully
            // stretched child of 180 with a centred pivot becomes 280 and stays centred. One
            // anchored at a point only moves. Children without a RectTransform are left alone.
            const Rect from = child->AnchorsIn(before), to = child->AnchorsIn(LocalRect());
            const Vec2 growth = to.size - from.size;
            node->SetLocalXY(Vec2(node->LocalPosition()) + (to.min - from.min) + growth * child->pivot);
            child->SetSize(child->size + growth);
        }
}

Camera* RectTransform::GetCamera() const
{
    const auto* canvas = GetNode()->GetInParents<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

Vec3 RectTransform::ScreenToWorld(Vec2 screenPoint) const
{
    const Camera* camera = GetCamera();
    // Without a camera, screen points count as world points, as in LocalToScreen.
    return {camera ? camera->ScreenToWorld(screenPoint) : screenPoint, GetNode()->Position().z};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    return GetNode()->ToLocal(ScreenToWorld(screenPoint));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const
{
    const Vec2 world = GetNode()->ToWorld({localPoint, 0});
    const Camera* camera = GetCamera();
    return camera ? camera->WorldToScreen(world) : world;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const
{
    // The slack keeps rounding from opening a gap along the edge of a rectangle that fills the screen.
    constexpr float Slack = 0.05f;
    const Vec3 scale = GetNode()->WorldScale();
    const Rect area{LocalRect().min - Slack, size + 2 * Slack};
    // A node scaled to nothing cannot be hit, and its scale could not be undone to get a local
    // point.
    return std::abs(scale.x * scale.y) > 1e-12f && area.Contains(ScreenToLocal(screenPoint));
}

// Sets the fields directly and not through Reshape, so loading moves neither this node nor its
// children.
void RectTransform::Load(const Data& data)
{
    anchorMin = data["anchorMin"].AsVec2(anchorMin);
    anchorMax = data["anchorMax"].AsVec2(anchorMax);
    pivot = data["pivot"].AsVec2(pivot);
    size = data["size"].AsVec2(size);
}

}
