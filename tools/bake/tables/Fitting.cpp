/*
 * Checks a unit's drawing against one of its classes and completes it where a plain box or an
 * empty node will do. Fit first adds or demands the nodes that the kind uses, then checks the
 * class's own needs, so that a need can be met by what was just added. Changes go into the
 * drawing's own tree, so units that share a drawing share them, and a later call finds the nodes
 * already there. A fault ends the work through Lacks or Refuse, which do not return.
 */
#include "bake/tables/Fitting.h"

#include "bake/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace confetti::bake {

namespace {

// In pixels.
constexpr double SmallestTouchArea = 90;
constexpr double TriggerMargin = 30;
constexpr double DropAreaAboveLine = 200, DropAreaBelowLine = 50;

Box Grown(Box box, Point by)
{
    return {box.min - by, box.max + by};
}

bool HasClips(const DrawingNode& node, const Value& names)
{
    // An Animator goes before an Armature: if a node has both, only the Animator's clips count. An
    // empty list of names asks for no more than the player.
    const Json* player = node.Component("Animator") ? node.Component("Animator") : node.Component("Armature");
    return player && std::ranges::all_of(names.Items(), [&](const Value& name) {
               return player->contains("clips") && player->at("clips").contains(name.Text());
           });
}

bool Meets(DrawingNode& node, const Value& need)
{
    if (need.IsList())
        return HasClips(node, need);
    if (need.IsMap()) // {Armature: [idle, tap]}
        return std::ranges::all_of(need.Entries(), [&](const Value& component) {
            return node.Component(component.key) && (!component || HasClips(node, component));
        });
    const std::string& what = need.Text();
    // A box can become the polygon that is asked for, so this check changes the drawing; a node
    // without a collider still fails below.
    if (what == "polygon" && node.collider && node.collider->shape == Collider::Shape::Box)
        node.collider->shape = Collider::Shape::Polygon;
    if (what == "polygon")
        return node.collider && node.collider->shape == Collider::Shape::Polygon;
    if (what == "collider")
        return node.collider.has_value();
    if (what == "children")
        return !node.children.empty();
    return what == "node" || node.Component(what == "sprite" ? "SpriteRenderer" : what);
}

bool AnyMeets(DrawingNode& node, const Value& need)
{
    // The search ends at the first match, the node itself before its children, so at most one box
    // is turned into a polygon.
    return Meets(node, need) ||
           std::ranges::any_of(node.children, [&](DrawingNode& child) { return AnyMeets(child, need); });
}

std::string InWords(const Value& need)
{
    std::vector<std::string> words;
    if (need.IsMap()) {
        for (const Value& component : need.Entries())
            words.push_back(component ? component.key + " with " + InWords(component) : component.key);
        return fmt::format("{}", fmt::join(words, " and "));
    }
    for (const Value& item : need.Items())
        words.push_back(item.Text());
    if (need.IsList())
        return words.empty() ? "clips" : fmt::format("the clips {}", fmt::join(words, ", "));
    const std::string& what = need.Text();
    return what == "children" ? what : (std::isupper(what[0]) ? "the component " : "a ") + what;
}

}

std::vector<HoldType> HoldTypes(const Layer& layer)
{
    if (!layer["hold"])
        return layer.unitClass->kind == Kind::Placer ? std::vector{HoldType::Polygon, HoldType::Point}
                                                     : std::vector{HoldType::Polygon};
    std::vector<HoldType> types;
    for (const Value& name : layer["hold"].Items()) {
        const HoldType type = name.Text() == "point" ? HoldType::Point : HoldType::Polygon;
        if ((name.Text() != "point" && name.Text() != "polygon") || std::ranges::count(types, type) > 0)
            name.Refuse("'hold' lists point and polygon, each at most once");
        types.push_back(type);
    }
    return types;
}

std::string HoldNodePath(const Layer& holder, HoldType type)
{
    const std::string name = type == HoldType::Point ? "point" : "polygon";
    // With the default root and `polygon` set to 'tray' this is 'holdRoot/polygon/tray', and
    // without that parameter 'holdRoot/polygon'.
    return holder.unitClass->holdRoot + '/' + name + (holder[name] ? '/' + holder[name].Text() : "");
}

void Fitting::Fit(const Cast& cast, const Gallery& gallery)
{
    const UnitClass& unitClass = *layer.unitClass;
    // A role's holder gets no triggers or hold nodes here, though the class's `needs` still apply
    // to it.
    if (unitClass.kind == Kind::Holder && !unit.IsRole())
        FitHolder();
    if (unitClass.kind == Kind::Placer) {
        Ensure("placeRoot/point");
        Ensure("placeRoot/polygon");
    }
    if (unitClass.kind == Kind::Dragger)
        DragCollider();
    if (unitClass.kind == Kind::Catcher) {
        if (!layer["area"])
            unit.entry->Refuse("{} needs 'area', the node of its polygon", unitClass.name);
        Collider& area = *Need(NeedCollider(layer["area"].Text())).collider;
        area.shape = Collider::Shape::Polygon;
    }

    for (const auto& [path, need] : unitClass.needs)
        Check(path, need);
    if (!unitClass.plays.empty()) {
        const Value& clips = layer[*unitClass.Parameter(unitClass.plays)];
        if (!clips.IsList())
            unit.entry->Refuse("{} needs a list of clips as '{}'", unitClass.name, unitClass.plays);
        // One node has to have the whole list; clips spread over two nodes do not add up.
        Check("*", clips);
    }
    for (const int id : unitClass.sounds) {
        if (!cast.HasSound(id))
            unit.entry->Refuse("{} needs a sound with the id {}", unitClass.name, id);
    }
    for (const int id : unitClass.units) {
        if (!cast.HasUnit(id))
            unit.entry->Refuse("{} needs a unit with the id {}", unitClass.name, id);
    }
    for (const std::string& path : unitClass.sprites) {
        if (!gallery.sprites.contains(path))
            unit.entry->Refuse("{} needs the sprite {}", unitClass.name, path);
    }
}

void Fitting::Check(const std::string& path, const Value& need)
{
    // Lets a class that is like another cancel a need it took over, by giving the same path with
    // 'none'.
    if (need.IsText() && need.Text() == "none")
        return;
    if (path == "*") {
        if (!AnyMeets(root, need))
            Lacks(InWords(need));
    } else if (path.ends_with("/*")) {
        for (DrawingNode& child : Need(FolderOf(path)).children) {
            if (!Meets(child, need))
                Lacks(fmt::format("{} on '{}/{}'", InWords(need), FolderOf(path), child.name));
        }
    } else if (const std::size_t star = path.find("/*/"); star != std::string::npos) {
        for (const DrawingNode& child : Need(path.substr(0, star)).children)
            Check(path.substr(0, star + 1) + child.name + path.substr(star + 2), need);
    } else if (!Meets(Need(path), need)) {
        Lacks(fmt::format("{} on '{}'", InWords(need), path));
    }
}

void Fitting::FitHolder()
{
    const UnitClass& unitClass = *layer.unitClass;
    if (!unitClass.dropLine.empty())
        FitDropLine(unitClass.dropLine == "." ? "" : unitClass.dropLine + '/');
    if (!unitClass.slots.empty() && Need(unitClass.slots).children.empty())
        Lacks(fmt::format("children on '{}'", unitClass.slots));
    // Called for the box that it adds and for its refusals; the paths are not used here.
    Triggers();
    for (const HoldType type : HoldTypes(layer)) {
        // Only a polygon's node can be made up. It lies at its parent's origin, which will do for
        // contents with offsets of their own, but a point is itself the place where things go.
        if (type == HoldType::Point)
            Need(HoldNodePath(layer, type));
        else
            Ensure(HoldNodePath(layer, type));
    }
}

void Fitting::FitDropLine(const std::string& parent)
{
    const Point left = Need(parent + "min").At(), right = Need(parent + "max").At();
    if (left.x >= right.x)
        Lacks("'min' to the left of 'max'");
    // An area that is already there is kept. Otherwise, with min at (100, 400) and max at (500,
    // 420), the box runs from (70, 200) to (530, 470), as y grows downwards.
    if (!root.Find(parent + "droparea")) {
        AddBox(parent + "droparea", {{left.x - TriggerMargin, std::min(left.y, right.y) - DropAreaAboveLine},
                                     {right.x + TriggerMargin, std::max(left.y, right.y) + DropAreaBelowLine}});
    }
    NeedCollider(parent + "droparea");
}

std::vector<std::string> Fitting::Triggers()
{
    std::vector<std::string> paths;
    for (const Value& path : layer["trigger"].Items())
        paths.push_back(NeedCollider(path.Text()));
    // Listed triggers win. A holder with a drop line and no node 'trigger' gets an empty list.
    if (layer["trigger"] || (!root.Find("trigger") && !layer.unitClass->dropLine.empty()))
        return paths;
    // The order of calls matters: where there is no node 'trigger' yet, a box that DragCollider
    // has put on the root serves as the trigger, and no larger one is added.
    if (!root.Find("trigger") && root.collider)
        return {"."};
    if (!root.Find("trigger") && !root.Bounds().Empty())
        AddBox("trigger", Grown(root.Bounds(), Point(TriggerMargin)));
    return {NeedCollider("trigger")};
}

std::string Fitting::DragCollider()
{
    if (layer["collider"])
        return NeedCollider(layer["collider"].Text());
    if (root.Find("collider"))
        return NeedCollider("collider");
    // An outfit is touched where it lies loose, not where its hidden parts are.
    const Box picture = (root.Find("clothes") ? Need("clothes") : root).Bounds();
    // Grows the picture to the smallest touch area, half of the difference on either side, and
    // never shrinks it: 60 by 200 becomes 90 by 200, with 15 more to the left and to the right.
    if (!root.collider && !picture.Empty())
        AddBox(".", Grown(picture, glm::max(Point(SmallestTouchArea) - picture.Size(), Point(0)) / 2.0));
    return NeedCollider(".");
}

std::string Fitting::NeedCollider(const std::string& path)
{
    if (!Need(path).collider)
        Lacks(fmt::format("a collider on '{}'", path));
    return path;
}

DrawingNode& Fitting::Need(const std::string& path)
{
    DrawingNode* node = root.Find(path);
    if (!node)
        Lacks(fmt::format("the node '{}'", path));
    return *node;
}

DrawingNode& Fitting::Ensure(const std::string& path)
{
    if (DrawingNode* node = root.Find(path))
        return *node;
    // Makes missing parents first, up to one that exists. The new node takes its parent's frame,
    // so it lies exactly on the parent.
    DrawingNode& parent = Ensure(FolderOf(path));
    return parent.children.emplace_back(
        DrawingNode{.name = NameOf(path), .place = parent.place, .frame = parent.frame, .layer = parent.layer});
}

void Fitting::AddBox(const std::string& path, Box box)
{
    DrawingNode& node = Ensure(path);
    Box own;
    // The box comes in the drawing's coordinates, but a collider is kept in its node's own, so the
    // corners go back through the frame: for a node moved by (100, 50), the corner (70, 40)
    // becomes (-30, -10).
    own.Add(box.Corners(), glm::inverse(node.frame));
    node.collider = Collider{.paths = {own.Corners()}};
}

void Fitting::Lacks(const std::string& what) const
{
    unit.entry->Refuse("{} needs {} in {}.svg", layer.unitClass->name, what, unit.drawing->sourcePath);
}

}
