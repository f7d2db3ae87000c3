#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace confetti {

/// A component that has a say in drawing. It counts only while it is enabled and its node is active.
class Visual : public Component {
public:
    enum class Role : char { Renderer, Group, LooseGroup, Mask, Tint, Clip };

    Role GetRole() const { return role; }
    bool IsVisual() const final { return true; }

protected:
    explicit Visual(Role role) : role(role) {}

private:
    Role role;
};

/// Multiplies the colour of everything drawn at its node and below it. Several on one node multiply too.
class Tint : public Visual {
public:
    Tint() : Visual(Role::Tint) {}
    void Load(const Data& data) override;

    Color color{1};
};

/// Shows what is drawn at its node and below it only inside an upright rectangle. World renderers and groups with a
/// sorting order or layer of their own are not part of the layout, and are left whole.
class ClipArea : public Visual {
public:
    ClipArea() : Visual(Role::Clip) {}

    /// In its node's coordinates.
    virtual Rect ClipRect() const = 0;
};

/// Higher layers are in front, whatever the orders.
namespace SortingLayers {
inline constexpr int Default = 0;
}

/// Something with a place in the drawing order: by sorting layer, then by order, then by its place in the tree.
/// Until it is given an order it follows whatever comes before it in the tree.
class Sorted : public Visual {
public:
    /// Reads `order` and `sortingLayer`.
    void Load(const Data& data) override;

    int SortingOrder() const { return order.value_or(0); }
    void SetSortingOrder(int newOrder) { order = newOrder; }
    int SortingLayer() const { return layer.value_or(SortingLayers::Default); }
    void SetSortingLayer(int newLayer) { layer = newLayer; }

protected:
    using Visual::Visual;

private:
    friend class DrawOrder;

    std::optional<int> order;
    std::optional<int> layer;
};

/// Its node and all below it sort as one thing, and among themselves by their own orders. Sprite masks inside it
/// reach nothing outside.
class SortingGroup : public Sorted {
public:
    SortingGroup() : Sorted(Role::Group) {}
};

/// The base of the UI's canvas. The graphics below it take its layer and order and draw in tree order, while world
/// renderers below it still sort among everything else. Without an order it takes that of the canvas above it.
/// Disabling it hides its graphics.
class LooseGroup : public Sorted {
public:
    LooseGroup() : Sorted(Role::LooseGroup) {}
};

}
