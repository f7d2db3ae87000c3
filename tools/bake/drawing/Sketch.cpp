/*
 * Sorts a drawing's elements into a tree of nodes, then works out pivots, rectangles and font
 * sizes from it. The Sketch constructor settles the resource path and hands the root to a Sorter,
 * whose ReadNode and ReadChildren call each other down the document and sort what they meet into
 * child nodes, colliders and shapes. A node's `transform` and `frame` differ by Baked(), the part
 * that goes into its picture. Pivot and OwnRect read rendered pictures, so they have to wait for
 * those, while sorting needs only the parsed file.
 */
#include "bake/drawing/Sketch.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace confetti::bake {

namespace {

constexpr double DefaultFontSize = 40;

bool IsMarked(Element element)
{
    return element.attribute("node") || element.attribute("collider");
}

// A stencil takes its whole subtree out of this test, so shapes after it can still join the
// picture before it.
bool Draws(const SketchNode& node)
{
    if (node.Attribute("stencil").as_bool())
        return false;
    return !node.shapes.empty() || node.IsText() || node.Attribute("sprite") || node.Attribute("include") ||
           std::any_of(node.children.begin(), node.children.end(), Draws);
}

/// What a shape can be under a transform: a turned rectangle is no box, and a squashed circle no circle.
Collider::Shape ShapeOf(std::string_view name, const Affine& transform)
{
    const Point x(transform[0]);
    const Point y(transform[1]);
    const auto zero = [](double value) { return std::abs(value) < 1e-6; };
    // A matrix column with a zero component lies along an axis, so a quarter turn, with columns
    // (0, 1) and (-1, 0), keeps a box. At 45 degrees x.x * x.y is 0.5, and the rectangle becomes a
    // polygon.
    if (name == "rect" && zero(x.x * x.y) && zero(y.x * y.y))
        return Collider::Shape::Box;
    if (name == "circle" && zero(glm::dot(x, y)) && zero(glm::length(x) - glm::length(y)))
        return Collider::Shape::Circle;
    return Collider::Shape::Polygon;
}

/// Adds what a node and its children draw or cover. Borrowed pictures count as the points where they stand.
void AddExtent(Box& extent, const SketchNode& node, const Affine& view)
{
    // Pivot passes the inverse of the node's own frame as `view`, which cancels out for that node
    // and places its children relative to it.
    const Affine transform = view * node.frame;
    extent.Add(node.picture.ink.Corners(), transform);
    if (node.collider) {
        for (const Outline& path : node.collider->paths)
            extent.Add(path, transform);
    }
    if (node.Borrows() && node.Attribute("transform"))
        extent.Add(Point(transform[2]));
    for (const SketchNode& child : node.children)
        AddExtent(extent, child, view);
}

// Holds references to nodes while it adds more of them. That works because std::list leaves its
// elements in place; a vector would move them.
class Sorter {
public:
    explicit Sorter(const SvgFile& file) : file(file) {}

    /// Fills a node from the element that marks it.
    void ReadNode(SketchNode& node, Element element, const Affine& outer)
    {
        node.element = element;
        node.place = file.At(element);
        node.transform = outer * file.Transform(element);
        const Placement placement(node.transform);
        // Position and rotation go into the frame, and scale stays in Baked(): translate(10 20)
        // scale(2) gives the frame translate(10 20). A root that borrows nothing keeps Identity,
        // so its whole transform is baked.
        if (element != file.Root() || node.Borrows())
            node.frame = Translation(placement.position) * Rotation(placement.degrees);
        // Borrowed pictures are baked already, so here the scale has to be the node's.
        if (node.Borrows())
            node.frame *= Scaling(placement.scale);
        // Without a usable value the node keeps the resolution that AddChild took from its parent.
        if (const auto resolution = file.Number(element, "resolution"); resolution && *resolution <= 0)
            file.Error(element, "the resolution must be above 0");
        else if (resolution)
            node.resolution = *resolution;

        // Called only for its error message; the result is dropped.
        file.Choice(element, "collider", {"on", "off", "auto", "auto off"});
        // AddCollider applies the element's own transform, so it gets `outer`. With node.transform
        // it would count twice.
        if (IsColliderShape(element))
            AddCollider(node, file, element, outer, element);
        else if (element.name() == std::string_view("g") || element == file.Root())
            ReadChildren(node, element, node.transform);
        else if (!node.IsText())
            node.shapes.push_back(element);
    }

private:
    // An unmarked group with a node or collider somewhere inside is taken apart, and its transform
    // is multiplied in. One without such marks stays whole, as a single shape.
    void ReadChildren(SketchNode& node, Element group, const Affine& transform)
    {
        for (Element child : group.children()) {
            if (!IsGraphic(child))
                continue;
            if (child.attribute("node"))
                ReadNode(AddNode(node, child), child, transform);
            else if (IsColliderShape(child))
                AddCollider(node, file, child, transform, child);
            else if (child.attribute("collider"))
                file.Error(child, "a shape's collider is \"on\" or \"off\"; \"auto\" is for nodes");
            else if (child.find_node(IsMarked))
                ReadChildren(node, child, transform * file.Transform(child));
            else
                AddShape(node, child);
        }
    }

    // Walks a name such as "arm/hand" down from the parent and makes the nodes that are missing.
    // If "arm/hand" comes before "arm", the first makes an `arm` without an element and the second
    // fills it in. A second "arm" element gets a sibling of its own.
    SketchNode& AddNode(SketchNode& parent, Element element)
    {
        const std::vector<std::string> names = Split(element.attribute("node").value(), '/');
        if (names.empty()) {
            file.Error(element, "a node needs a name");
            return AddChild(parent, "", element);
        }
        SketchNode* node = &parent;
        for (const std::string& name : names) {
            const auto found = std::find_if(node->children.rbegin(), node->children.rend(),
                                            [&](const SketchNode& child) { return child.name == name; });
            // Compares addresses, not texts, so that in "a/a" only the second name counts as the
            // last.
            const bool reuse = found != node->children.rend() && (&name != &names.back() || !found->element);
            node = reuse ? &*found : &AddChild(*node, name, element);
        }
        return *node;
    }

    // ReadNode replaces the parent's transform and frame for a marked node. A continuation, or a
    // node on the way to another, keeps them and lies exactly on its parent.
    SketchNode& AddChild(SketchNode& parent, const std::string& name, Element cause)
    {
        return parent.children.emplace_back(SketchNode{.name = name,
                                                       .spritePath = parent.spritePath + '/' + name,
                                                       .place = file.At(cause),
                                                       .transform = parent.transform,
                                                       .frame = parent.frame,
                                                       .resolution = parent.resolution});
    }

    // Keeps the drawing order when shapes and nodes alternate. With shape A, a node that draws, B,
    // another such node and C, A stays in the node itself, B goes to "_1" and C to "_2". A shape
    // right after C joins "_2", as the last child that draws is then a continuation.
    void AddShape(SketchNode& node, Element shape)
    {
        // What a holder holds is drawn at its hold root, so the shapes after that go in front of it.
        const auto last = std::find_if(node.children.rbegin(), node.children.rend(), [](const SketchNode& child) {
            return Draws(child) || child.name == "holdRoot";
        });
        SketchNode* owner = &node;
        if (last != node.children.rend() && last->continuation) {
            owner = &*last;
        } else if (last != node.children.rend() || node.Attribute("include")) {
            const auto count = std::count_if(node.children.begin(), node.children.end(),
                                             [](const SketchNode& child) { return child.continuation; });
            owner = &AddChild(node, fmt::format("_{}", count + 1), shape);
            owner->continuation = true;
        }
        owner->shapes.push_back(shape);
    }

    /// Adds a shape, or all the shapes that a group or a `<use>` stands for. `marked` has the collider attribute.
    void AddCollider(SketchNode& node, const SvgFile& home, Element shape, const Affine& outer, Element marked,
                     int depth = 0)
    {
        // Ends a `<use>` that leads back to itself: at depth 17 it gets the error instead of being
        // followed.
        constexpr int DeepestUse = 16;
        const std::string_view name = shape.name();
        // `home` is the file that holds the shape, which is no longer `file` once a `<use>` has
        // led into a kit. Ids are looked up from there.
        const Affine transform = outer * home.Transform(shape);
        if (name == "g") {
            for (Element child : shape.children()) {
                if (IsGraphic(child))
                    AddCollider(node, home, child, transform, marked, depth);
            }
            return;
        }
        if (name == "use") {
            const std::string href = shape.attribute("href").value();
            const SvgFile::Found used = href.starts_with('#') ? home.Find(href.substr(1)) : SvgFile::Found();
            const Point offset(home.Number(shape, "x").value_or(0), home.Number(shape, "y").value_or(0));
            if (!used.element || depth > DeepestUse)
                home.Error(shape, "'{}' leads to no shape", href);
            else
                AddCollider(node, *used.file, used.element, transform * Translation(offset), marked, depth + 1);
            return;
        }

        std::vector<Outline> outlines = home.Outlines(shape);
        // Equal ends mean an outline shrunk to a point, as for a circle without `r`. A path that
        // closes itself by repeating its start passes, because ParsePath has dropped the repeat.
        if (outlines.empty() || outlines.front().empty() || outlines.front().front() == outlines.front().back()) {
            file.Error(marked, "this collider has no outline");
            return;
        }
        const Affine toNode = glm::inverse(node.frame) * transform;
        // Further shapes join the same collider and make it a polygon, whatever they are. The
        // first one has settled whether it is on.
        if (node.collider)
            node.collider->shape = Collider::Shape::Polygon;
        else
            node.collider = {ShapeOf(name, toNode), marked.attribute("collider").value() == std::string_view("on")};
        for (Outline& outline : outlines)
            node.collider->paths.push_back(Apply(toNode, std::move(outline)));
    }

    const SvgFile& file;
};

}

Sketch::Sketch(const SvgFile& file)
    : file(file), path(file.Root().attribute("path").as_string(file.source.path.c_str())),
      sceneWidth(file.Number(file.Root(), "scene").value_or(0)), panelSize(file.Pair(file.Root(), "ui"))
{
    if (path.empty() || path.starts_with('/') || path.find("..") != path.npos) {
        file.Error(file.Root(), "'{}' is no resource path", path);
        path = file.source.path;
    }
    root.name = NameOf(path);
    root.spritePath = path;
    Sorter(file).ReadNode(root, file.Root(), Identity);
}

std::optional<Point> Sketch::Pivot(const SketchNode& node) const
{
    if (node.continuation)
        return std::nullopt;
    if (node.IsText()) {
        constexpr double MiddleAboveBaseline = 0.35;
        const Point start(file.Number(node.element, "x").value_or(0), file.Number(node.element, "y").value_or(0));
        // y grows downwards, so subtracting goes up: at a font size of 40 the pivot is 14 above
        // the baseline.
        return Apply(node.Baked(), start) - Point(0, MiddleAboveBaseline * FontSize(node));
    }
    if (const auto given = file.Pair(node.element, "pivot"))
        return Apply(node.Baked(), *given);
    if (&node == &root)
        return panelSize ? *panelSize / 2.0 : sceneWidth > 0 ? FirstScreen / 2.0 : Point(0);
    // The frame's origin is where the transform has put the node. `at` counts too, as SvgFile
    // folds it into `transform`.
    if (node.Attribute("transform"))
        return Point(0);

    Box extent;
    if (panelSize)
        extent = OwnRect(node);
    else
        AddExtent(extent, node, glm::inverse(node.frame));
    return extent.Empty() ? std::nullopt : std::optional(extent.Middle());
}

Box Sketch::OwnRect(const SketchNode& node) const
{
    Box rect;
    if (const std::vector<double> n = file.Numbers(node.element, "rect", 4); !n.empty()) {
        rect.Add(Outline{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}}, node.Baked());
    } else if (&node == &root && panelSize) {
        rect = {Point(0), *panelSize};
    } else if (node.IsText()) {
        // Without a width, a guess does: the text is placed by its anchor and does not wrap.
        const double size = FontSize(node);
        // Counts bytes, so a letter beyond ASCII counts more than once. "Play" at size 40 gets a
        // width of 0.6 * 40 * 4 = 96.
        const double letters = double(std::string_view(node.element.text().get()).size());
        const double width = file.Number(node.element, "width").value_or(0.6 * size * std::max(letters, 1.0));
        const std::string_view anchor = Inherited(node.element, "text-anchor").attribute("text-anchor").value();
        // Pivot returns early for a text, before its own call of OwnRect, so the two do not loop
        // and there is a value to dereference. Going up by half the height of 1.25 * size centres
        // the rectangle on the pivot.
        const Point corner = *Pivot(node) - Point(anchor == "middle" ? width / 2
                                                  : anchor == "end"  ? width
                                                                     : 0,
                                                  0.625 * size);
        rect = {corner, corner + Point(width, 1.25 * size)};
    } else {
        rect = node.picture.box;
        // Continuations share this node's frame, so their boxes need no transform. Other children
        // are left out.
        for (const SketchNode& child : node.children) {
            if (child.continuation)
                rect.Add(child.picture.box.Corners());
        }
    }
    return rect;
}

double Sketch::FontSize(const SketchNode& text) const
{
    const double size = file.Number(Inherited(text.element, "font-size"), "font-size").value_or(DefaultFontSize);
    // A mirrored text has a negative scale, but its height stays positive.
    return size * std::abs(Placement(text.Baked()).scale.y);
}

}
