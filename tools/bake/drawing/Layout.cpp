/*
 * Turns a sketch's tree into drawing nodes from the root down. Each node first gets its pivot,
 * frame and rectangle, which its components and its children's positions are worked out from; its
 * collider comes last, because an automatic one measures the finished children. An included
 * drawing is laid out by a nested Layout, whose result becomes the including node before that
 * node's own attributes are applied. The finisher runs on the root of each sketch once its tree is
 * complete.
 */
#include "bake/drawing/Layout.h"

#include <algorithm>

namespace confetti::bake {

namespace {

constexpr double SmallestTouchArea = 90;

/// Min x, min y, max x and max y, with y up.
const std::map<std::string, std::vector<double>> Anchors = {
    {"center", {.5, .5, .5, .5}},   {"left", {0, .5, 0, .5}},        {"right", {1, .5, 1, .5}},
    {"top", {.5, 1, .5, 1}},        {"bottom", {.5, 0, .5, 0}},      {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},    {"bottom-left", {0, 0, 0, 0}},   {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},      {"stretch-top", {0, 1, 1, 1}},   {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}}, {"stretch-right", {1, 0, 1, 1}}, {"stretch-x", {0, .5, 1, .5}},
    {"stretch-y", {.5, 0, .5, 1}},
};

// The result stays upright, so a turned box comes out as the larger box around its corners.
Box Moved(const Box& box, const Affine& transform)
{
    Box moved;
    moved.Add(box.Corners(), transform);
    return moved;
}

/// A point as fractions of a rectangle, from its bottom left.
Point Fraction(const Box& rect, Point point)
{
    // The y axis flips here: in a rectangle from y -20 to 80, the point y 0 gives (80 - 0) / 100 =
    // 0.8 from the bottom. A side without length gives the middle instead of a division by zero.
    const Point size = rect.Size();
    return {size.x > 0 ? (point.x - rect.min.x) / size.x : 0.5, size.y > 0 ? (rect.max.y - point.y) / size.y : 0.5};
}

void AddPictures(Box& box, const DrawingNode& node, const Affine& view)
{
    box.Add(node.picture.Corners(), view * node.frame);
    for (const DrawingNode& child : node.children)
        AddPictures(box, child, view);
}

/// Makes the nodes of one sketch, either as a drawing of its own or inside one that includes it.
class Layout {
public:
    /// `outer` takes the sketch's coordinates to the drawing's.
    Layout(const Sketch& sketch, const Gallery& gallery, const Finisher& finish, bool panel, const Affine& outer)
        : sketch(sketch), file(sketch.file), gallery(gallery), finish(finish), panel(panel), outer(outer)
    {
    }

    // For an included drawing, `parent` is the including node, and the guest's finisher runs here
    // before the host adds anything of its own.
    DrawingNode Root(const DrawingNode& parent, const std::string& masked) const
    {
        DrawingNode root = Make(sketch.root, sketch.root, parent, masked);
        finish(sketch, root);
        return root;
    }

private:
    /// `owner` is the node whose attributes colour the picture: the parent, for one that only carries its picture on.
    DrawingNode Make(const SketchNode& from, const SketchNode& owner, const DrawingNode& parent,
                     std::string masked) const
    {
        const Element element = from.element;
        // A node's own choice replaces the inherited one for itself and all below it.
        if (const std::string own = file.Choice(element, "masked", {"inside", "outside"}); !own.empty())
            masked = own;

        DrawingNode node;
        node.layer = element.attribute("layer").as_string(parent.layer.c_str());
        // This has to come before Include, which places the guest by the node's frame and keeps
        // the node's rectangle.
        const Point pivot = Position(node, from, parent);
        // Include replaces the whole node, so name, place, active and tag are set after it. The
        // tag falls back to the guest's, and the guest's children come before those added below.
        if (from.included)
            Include(node, *from.included, masked);
        node.name = from.name;
        node.place = from.place;
        node.active = file.Flag(element, "active", true);
        node.tag = element.attribute("tag").as_string(node.tag.c_str());

        if (panel)
            AddRectTransform(node, from);
        if (from.IsText())
            AddText(node, from);
        else
            AddPicture(node, from, owner, pivot);
        AddSorting(node, from, masked);

        for (const SketchNode& child : from.children)
            node.children.push_back(Make(child, child.continuation ? from : child, node, masked));
        // The children must be there already, as an automatic collider surrounds their pictures
        // too.
        AddCollider(node, from, pivot);
        return node;
    }

    /// Settles the node's frame and rectangle, and returns its pivot in the sketch node's frame.
    Point Position(DrawingNode& node, const SketchNode& from, const DrawingNode& parent) const
    {
        // From the parent node's coordinates to this sketch node's. Its translation is the
        // parent's pivot as seen from here.
        const Affine fromParent = glm::inverse(outer * from.frame) * parent.frame;
        const Box rect = panel ? Rect(from) : Box();
        const bool centred = sketch.panelSize && !rect.Empty();
        // A stated pivot comes first, then the middle of the rectangle if the sketch itself is a
        // panel, then the parent's pivot. With the parent's pivot at (100, 50) and this frame
        // starting at (130, 50), the last gives (-30, 0), so both pivots coincide. A sketch
        // without a panel size keeps to the parent's pivot even inside a panel.
        const Point pivot = sketch.Pivot(from).value_or(centred ? rect.Middle() : Point(fromParent[2]));
        node.frame = outer * from.frame * Translation(pivot);

        if (!rect.Empty())
            node.rect = Moved(rect, Translation(-pivot));
        else if (panel)
            node.rect = from.Borrows() ? BorrowedRect(from) : Moved(parent.rect, Translation(-pivot) * fromParent);
        return pivot;
    }

    /// A panel node's rectangle in its frame; empty if it has to take its parent's.
    Box Rect(const SketchNode& node) const
    {
        // A continuation takes its parent's rectangle, and its empty result here adds no size of
        // its own.
        if (node.continuation)
            return {};
        Box rect = sketch.OwnRect(node);
        if (!rect.Empty())
            return rect;
        if (node.Borrows()) {
            const std::optional<Point> pivot = sketch.Pivot(node);
            // Without a stated pivot there is nothing to place the borrowed rectangle by in this
            // frame, so Position settles the pivot first and then takes BorrowedRect itself.
            return pivot ? Moved(BorrowedRect(node), Translation(*pivot)) : Box();
        }
        // Without a rectangle of its own, a node surrounds its children's, each taken from the
        // child's frame to this one.
        for (const SketchNode& child : node.children)
            rect.Add(Rect(child).Corners(), glm::inverse(node.frame) * child.frame);
        return rect;
    }

    /// Around what a node borrows, from its pivot.
    Box BorrowedRect(const SketchNode& node) const
    {
        if (const Sketch* guest = node.included) {
            const Box rect = Layout(*guest, gallery, finish, panel, Identity).Rect(guest->root);
            // The guest's root must have a pivot, here and in Include, since the optional is
            // dereferenced unchecked.
            return Moved(rect, Translation(-*guest->Pivot(guest->root)));
        }
        // A sprite name that was not found leaves this empty, and `at` would throw on it.
        if (node.borrowedSprite.empty())
            return {};
        const Sprite& sprite = gallery.sprites.at(node.borrowedSprite);
        return Moved(sprite.picture.box, Translation(-sprite.pivot));
    }

    /// Makes the node the other drawing's root, pivot on pivot.
    void Include(DrawingNode& node, const Sketch& guest, const std::string& masked) const
    {
        // The shift puts the guest's pivot at the node's origin: a guest pivot of (50, 80) lands
        // on (0, 0) in the node's coordinates.
        const Affine placed = node.frame * Translation(-*guest.Pivot(guest.root));
        DrawingNode root = Layout(guest, gallery, finish, panel, placed).Root(node, masked);
        // The guest's children were laid out against the guest's own rectangle; only the root
        // takes the including node's, which AddRectTransform then writes over the guest's values.
        root.rect = node.rect;
        node = std::move(root);
    }

    void AddRectTransform(DrawingNode& node, const SketchNode& from) const
    {
        const bool fillsScreen = &from == &sketch.root && sketch.panelSize == FirstScreen;
        // A continuation has its parent's rectangle and so stretches with it, as does the root of
        // a panel the size of the first screen.
        const std::string name =
            from.Attribute("anchor").as_string(from.continuation || fillsScreen ? "stretch" : "center");
        // Instead of a name, four numbers may be given in the order of the table above.
        std::vector<double> anchor =
            Anchors.contains(name) ? Anchors.at(name) : ParseNumbers(name).value_or(std::vector<double>());
        if (anchor.size() != 4) {
            file.Error(from.element, "unknown anchor '{}'", name);
            // Padding with zeros keeps the four reads below within the vector after the error.
            anchor.resize(4);
        }
        node.EnsureComponent("RectTransform")
            .update({{"anchorMin", ToJson(Point(anchor[0], anchor[1]))},
                     {"anchorMax", ToJson(Point(anchor[2], anchor[3]))},
                     {"pivot", ToJson(Fraction(node.rect, Point(0)))},
                     {"size", ToJson(node.rect.Size())}});
        if (file.Flag(from.element, "clip"))
            node.EnsureComponent("RectMask");
    }

    void AddPicture(DrawingNode& node, const SketchNode& from, const SketchNode& owner, Point pivot) const
    {
        const bool borrowed = from.Attribute("sprite");
        // A node with neither keeps the sprite that an included drawing's root brought along.
        if (borrowed || !from.picture.Empty())
            node.sprite = borrowed ? from.borrowedSprite : from.spritePath;
        const bool hit = panel && file.Flag(from.element, "hit");
        // A `sprite` attribute that names nothing usable still gets a renderer, with an empty
        // sprite and the node's rectangle as its area.
        if (node.sprite.empty() && !borrowed) {
            if (hit)
                node.EnsureComponent("EmptyGraphic");
            return;
        }

        Box covered = node.rect;
        if (!node.sprite.empty()) {
            const Sprite& sprite = gallery.sprites.at(node.sprite);
            // A borrowed or included sprite sits with its own pivot on the node's origin. A
            // picture of the node itself is in the node's frame, so the node's pivot is taken off.
            const Affine shift = Translation(from.picture.Empty() || borrowed ? -sprite.pivot : -pivot);
            // A borrowed sprite with a `rect` beside it is fitted to that rectangle instead of
            // keeping its own size.
            const bool fillsRect = panel && from.Borrows() && from.Attribute("rect");
            node.picture = fillsRect ? node.rect : Moved(sprite.picture.ink, shift);
            covered = fillsRect ? node.rect : Moved(sprite.picture.box, shift);
        }
        // A mask that came with an included drawing stays a mask, with the sprite settled above,
        // and no renderer is added here.
        if (file.Flag(from.element, "stencil") || node.Component("SpriteMask")) {
            node.EnsureComponent("SpriteMask")["sprite"] = node.sprite;
            return;
        }

        Json& renderer = node.EnsureComponent(panel ? "Image" : "SpriteRenderer");
        renderer["sprite"] = node.sprite;
        // The colour an included drawing already has stays unless the owner sets its own tint or
        // alpha.
        if (!renderer.contains("color") || owner.Attribute("tint") || owner.Attribute("alpha"))
            renderer["color"] = Tinted(White, owner.element);
        if (panel) {
            // The bottom left corner has the largest y. For a rectangle from (0, 0) to (200, 100)
            // and a picture covering (50, 0) to (150, 50), low is (0.25, 0.5) and size is (0.5,
            // 0.5).
            const Point low = Fraction(node.rect, {covered.min.x, covered.max.y});
            const Point size = Fraction(node.rect, {covered.max.x, covered.min.y}) - low;
            // An including node can turn `hit` on but not off.
            renderer["hit"] = hit || renderer.value("hit", false);
            renderer["fit"] = {Rounded(low.x), Rounded(low.y), Rounded(size.x), Rounded(size.y)};
        }
    }

    Json Tinted(Rgba color, Element element) const
    {
        const Rgba tint = file.Color(element, "tint").value_or(White);
        // The tint multiplies each channel and `alpha` only the last: {1, 0.5, 0, 1} with tint
        // {0.5, 0.5, 0.5, 1} and alpha 0.5 gives {0.5, 0.25, 0, 0.5}.
        color[3] *= file.Number(element, "alpha").value_or(1);
        Json json;
        for (size_t i = 0; i < color.size(); ++i)
            json.push_back(Rounded(color[i] * tint[i]));
        return json;
    }

    void AddText(DrawingNode& node, const SketchNode& from) const
    {
        const Element element = from.element;
        const auto inherited = [&](const char* name) {
            return std::string(Inherited(element, name).attribute(name).value());
        };
        const auto color = [&](const char* name) {
            return file.Color(Inherited(element, name), name).value_or(Rgba{0, 0, 0, 1});
        };
        const std::string anchor = inherited("text-anchor");
        const std::string weight = inherited("font-weight");
        const bool outlined = !inherited("stroke").empty() && inherited("stroke") != "none";
        // Width and outline are given in the element's own units, so the baked scale is applied to
        // them: a width of 100 at scale 2 is written as 200.
        const double scale = std::abs(Placement(from.Baked()).scale.y);

        Json& text = node.EnsureComponent(panel ? "Text" : "TextMesh");
        text.update({{"text", element.text().get()},
                     {"size", Rounded(sketch.FontSize(from))},
                     {"width", Rounded(file.Number(element, "width").value_or(0) * scale)},
                     {"color", Tinted(color("fill"), element)},
                     {"align", anchor == "middle" ? "center"
                               : anchor == "end"  ? "right"
                                                  : "left"},
                     {"bold", weight == "bold" || std::atoi(weight.c_str()) >= 600},
                     {"outline", 0}});
        if (outlined) {
            text["outline"] =
                Rounded(file.Number(Inherited(element, "stroke-width"), "stroke-width").value_or(1) * scale);
            text["outlineColor"] = Tinted(color("stroke"), {});
        }
        if (panel && file.Flag(element, "hit"))
            node.EnsureComponent("EmptyGraphic");
    }

    void AddSorting(DrawingNode& node, const SketchNode& from, const std::string& masked) const
    {
        Json sorting = Json::object();
        if (const auto order = file.Number(from.element, "order"))
            sorting["order"] = int(*order);
        if (const auto layer = file.Number(from.element, "sorting-layer"))
            sorting["sortingLayer"] = int(*layer);

        // Panels carry Image and Text instead of the sprite renderer and text mesh, so there an
        // order goes to a SortingGroup.
        const char* renderer = from.IsText() ? "TextMesh" : "SpriteRenderer";
        if (!masked.empty() && node.Component(renderer))
            node.EnsureComponent(renderer)["masked"] = masked;
        // An order on a node that draws nothing itself can only be meant for all below it.
        if (file.Flag(from.element, "group") || (!sorting.empty() && !node.Component(renderer)))
            node.EnsureComponent("SortingGroup").update(sorting);
        else if (!sorting.empty())
            node.EnsureComponent(renderer).update(sorting);
    }

    void AddCollider(DrawingNode& node, const SketchNode& from, Point pivot) const
    {
        if (from.collider) {
            node.collider = from.collider;
            // Shapes are read in the node's frame, but a collider is measured from the pivot.
            for (Outline& path : node.collider->paths)
                path = Apply(Translation(-pivot), std::move(path));
        }
        // With neither a shape nor "auto", a collider from an included drawing stays as it is.
        const std::string_view kind = from.Attribute("collider").value();
        if (!kind.starts_with("auto"))
            return;

        Box drawn;
        // The inverse brings pictures from the drawing's coordinates back to the node's own.
        AddPictures(drawn, node, glm::inverse(node.frame));
        if (from.collider)
            file.Error(from.element, "this node has both collider=\"auto\" and a collider shape");
        // The smallest size holds after scaling: at scale 0.5 it is 180 in the node's units, so a
        // 60 by 200 picture gets a 180 by 200 box around the same middle.
        const Point half = glm::max(drawn.Size(), SmallestTouchArea / glm::abs(Placement(node.frame).scale)) / 2.0;
        // A longer value that starts with "auto" makes the same box, but disabled.
        node.collider = {
            Collider::Shape::Box, kind == "auto", {Box{drawn.Middle() - half, drawn.Middle() + half}.Corners()}};
    }

    static constexpr Rgba White{1, 1, 1, 1};

    // These references are only borrowed and are handed on to nested layouts, so what they refer
    // to must outlive the layout.
    const Sketch& sketch;
    const SvgFile& file;
    const Gallery& gallery;
    const Finisher& finish;
    bool panel;
    Affine outer;
};

}

Drawing LayOut(const Sketch& sketch, const Gallery& gallery, const Finisher& finish)
{
    const bool panel = sketch.panelSize.has_value();
    // Stands in for the root's parent: its frame is the identity and its layer passes down to
    // nodes that name none.
    const DrawingNode outside{.layer = panel ? "UI" : ""};
    return {sketch.path, sketch.file.source.path, sketch.sceneWidth, panel,
            Layout(sketch, gallery, finish, panel, Identity).Root(outside, "")};
}

}
