/*
 * Places things on their holders and gives units their drawing order. Settle deals with the holder
 * first, so that its `at` is final before anything is measured from it; Take then picks and counts
 * a spot, which goes into the unit's `at` and the holder's contents. Holders have to be fitted
 * beforehand, as Take counts on their hold nodes being there, and ContentsOf and OrderOf give
 * final answers only after the units are settled.
 */
#include "bake/tables/Layout.h"

#include "bake/tables/Tables.h"

#include <algorithm>

namespace confetti::bake {

namespace {

/// A thing more pixels than this from its holder was surely meant for another, or measured from the wrong origin.
constexpr double Reach = 300;

Box Extent(const DrawingNode& node)
{
    Box box = node.ColliderBounds();
    box.Add(node.picture.Corners(), node.frame);
    for (const DrawingNode& child : node.children)
        box.Add(Extent(child).Corners());
    return box;
}

/// From the unit's drawing to the backdrop.
Affine Placing(const Unit& unit)
{
    // Read from right to left: out of the root's frame to the unit's origin, turned about it, then
    // moved to `at`.
    return Translation(unit.at.value_or(Point(0))) * Rotation(unit.says["rotate"].NumberOr(0)) *
           glm::inverse(unit.drawing->root.frame);
}

}

void Layout::Settle(Unit& unit)
{
    const Value& on = unit.says["on"];
    if (!on || !unit.valid || settled.contains(&unit))
        return;
    Unit& holder = cast.unitNames.Get(on);
    settled.insert(&unit);
    const Unit* below = &holder;
    // Cut short after as many steps as there are units, because the chain can run into a circle
    // further down that this unit is not part of.
    for (size_t steps = 0; below != &unit && below->says["on"] && steps < cast.units.size(); ++steps)
        below = &cast.unitNames.Get(below->says["on"]);
    if (below == &unit)
        on.Refuse("'{}' stands on itself, or on what stands on it", unit.name);
    Settle(holder);
    if (!unit.says.Find(Kind::Placer))
        on.Refuse("'{}' needs a placer to be on something, as 'is: thing' gives; a fixture only needs 'at'", unit.name);
    if (!holder.valid)
        return;
    if (holder.scene != unit.scene)
        on.Refuse("'{}' is not in this scene", holder.name);

    const Spot spot = Take(holder, unit.at, on);
    unit.at = spot.at;
    contents[&holder].push_back(fmt::format("{}:{}|{}", unit.id, int(spot.type), OffsetText(spot.local, 0)));
}

Layout::Spot Layout::Take(Unit& holder, std::optional<Point> at, const Value& user)
{
    const Layer* layer = holder.Holder();
    const std::vector<HoldType> types = layer ? HoldTypes(*layer) : std::vector<HoldType>();
    if (types.empty())
        user.Refuse("'{}' holds nothing", holder.name);
    const DrawingNode& root = holder.drawing->root;
    const DrawingNode* slots = layer->unitClass->slots.empty() ? nullptr : root.Find(layer->unitClass->slots);

    // The point is used if it is all that the holder offers, or if there is neither an `at` nor
    // slots: with 'hold: [polygon, point]', giving an `at` selects the polygon.
    const bool onPoint = std::ranges::count(types, HoldType::Point) > 0 && (types.size() == 1 || !(at || slots));
    const HoldType type = onPoint ? HoldType::Point : HoldType::Polygon;
    const Affine placing = Placing(holder), node = placing * root.Find(HoldNodePath(*layer, type))->frame;

    const int taken = spotsTaken[&holder]++;
    // Slots override `capacity`, and -1 means no limit. Things with an `at` are counted too, so if
    // one comes first, the next without an `at` goes to the second slot. The check below also
    // keeps `taken` within the slots.
    const int room = slots ? int(slots->children.size()) : (*layer)["capacity"] ? (*layer)["capacity"].Int() : -1;
    if (room >= 0 && taken >= room)
        user.Refuse("'{}' has room for only {}", holder.name, room);

    if (onPoint && at)
        user.Refuse("'{}' has one point to hold things at, so leave out 'at'", holder.name);
    if (onPoint)
        return {type, Point(node[2]), Point(0)};
    if (!at && !slots)
        user.Refuse("'at' has to say where on '{}'", holder.name);
    if (!at)
        at = Apply(placing, slots->children[taken].At());

    Box extent;
    extent.Add(Extent(root).Corners(), placing);
    // Zero inside the extent, otherwise the way to its nearest edge: 350, and so refused, for a
    // thing level with an extent that ends at x = 200 when it is at x = 550.
    const Point away = *at - glm::min(glm::max(*at, extent.min), extent.max);
    if (std::hypot(away.x, away.y) > Reach)
        user.Refuse("this is nowhere near '{}'; 'at' is in the backdrop's pixels", holder.name);
    return {type, *at, Apply(glm::inverse(node), *at)};
}

std::vector<std::string> Layout::ContentsOf(const Unit& holder) const
{
    const auto found = contents.find(&holder);
    return found == contents.end() ? std::vector<std::string>() : found->second;
}

int Layout::OrderOf(const Unit& unit, size_t depth) const
{
    // What stands lower gets the higher number, and naming a unit gives one more than that unit
    // has: a foot at y = 412.6 gives 413, and a unit whose `order` names that one gets 414.
    const Value& order = unit.says["order"];
    if (!order)
        return unit.at ? int(std::lround((*unit.at + unit.Foot()).y)) : 0;
    if (order.IsInt())
        return order.Int();
    if (depth > cast.units.size())
        order.Refuse("'{}' is in front of itself", unit.name);
    return OrderOf(cast.unitNames.Get(order), depth + 1) + 1;
}

}
