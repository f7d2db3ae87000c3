#pragma once

#include "bake/drawing/Drawing.h"
#include "bake/drawing/SvgFile.h"

#include <list>

namespace confetti::bake {

struct Sketch;

/// A node as its file has it, before its pivot is known and other drawings are looked at.
struct SketchNode {
    /// Its element's attribute. A node that no element marks has none.
    pugi::xml_attribute Attribute(const char* name) const { return element.attribute(name); }
    bool IsText() const { return std::string_view(element.name()) == "text"; }
    /// Whether it shows another drawing's sprite or nodes.
    bool Borrows() const { return *Attribute("sprite").value() || Attribute("include"); }

    /// From the element's coordinates to the frame's.
    Affine Baked() const { return glm::inverse(frame) * transform; }

    std::string name;
    /// The path that its picture has as a sprite.
    std::string spritePath;
    /// Null for a node on the way to another, or one made for the shapes that follow a child.
    Element element;
    Place place;
    /// From the element's coordinates to the drawing's.
    Affine transform = Identity;
    /// The same without what is baked into the pictures. The picture and the collider are in these coordinates.
    Affine frame = Identity;
    double resolution = 1;

    std::vector<Element> shapes;
    Picture picture;
    /// Whether it only carries on its parent's picture.
    bool continuation = false;
    std::optional<Collider> collider;
    std::list<SketchNode> children;

    /// What its `sprite` and `include` turned out to mean.
    std::string borrowedSprite;
    const Sketch* included = nullptr;
};

/// A drawing's file sorted into nodes.
struct Sketch {
    explicit Sketch(const SvgFile& file);

    /// A node's pivot in its frame, once the pictures are rendered. Nothing if that depends on the nodes around it.
    std::optional<Point> Pivot(const SketchNode& node) const;
    /// A panel node's rectangle in its frame, as far as its `rect` or its own shapes settle it.
    Box OwnRect(const SketchNode& node) const;
    /// A live text's height in its frame.
    double FontSize(const SketchNode& text) const;

    const SvgFile& file;
    std::string path;
    double sceneWidth = 0;
    /// Only a panel has one.
    std::optional<Point> panelSize;
    SketchNode root;
};

}
