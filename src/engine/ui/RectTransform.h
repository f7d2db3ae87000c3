#pragma once

#include "engine/core/Node.h"

namespace confetti {

class Camera;

/// Gives its node a rectangle around its position, and ties it to the parent's rectangle by anchors.
///
/// The node's local position and the size are what is kept, so the node may be moved or re-parented like any other.
/// The anchored position, the size delta and the offsets are worked out from them.
class RectTransform final : public Component {
public:
    /// In the node's own coordinates.
    Rect LocalRect() const { return {-pivot * size, size}; }
    /// The upright box around it.
    Rect WorldRect() const;
    Rect ScreenRect() const;

    Vec2 Size() const { return size; }
    /// The children follow by their anchors, as with every change of the rectangle.
    void SetSize(Vec2 newSize) { Reshape(newSize, pivot); }
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return size - Anchors().size; }
    void SetSizeDelta(Vec2 delta) { SetSize(Anchors().size + delta); }

    /// Where the pivot is, from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Fractions, y up. Setting them keeps the anchored position and the size delta.
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetPivot(Vec2 newPivot);
    void SetAnchors(Vec2 min, Vec2 max);

    /// Its lower left and upper right corners, each from its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Makes it fill its parent, upright and unscaled, and keep doing so.
    void Stretch();

    /// The camera of the canvas that it is on, through which the conversions go.
    Camera* GetCamera() const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// One that is scaled to nothing contains nothing.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    void Load(const Data& data) override;

private:
    /// The space between its anchors, in the parent's coordinates.
    Rect Anchors() const;
    Rect AnchorsIn(const Rect& parent) const;
    void Reshape(Vec2 newSize, Vec2 newPivot);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{100};
};

/// A component that needs its node to have a rectangle, and gives it one if it has none.
template <class Base = Component>
class WithRect : public Base {
public:
    RectTransform& GetRect() const { return *this->GetNode()->template GetOrAdd<RectTransform>(); }

protected:
    using Base::Base;
};

}
