#pragma once

#include "bake/Diagnostics.h"
#include "bake/Geometry.h"
#include "bake/Json.h"
#include "bake/picture/Picture.h"

#include <map>
#include <optional>

namespace confetti::bake {

/// The screen that backdrops and panels are drawn for.
constexpr Point FirstScreen(1920, 1080);

/// A node's touch area, in pixels from the node's pivot.
struct Collider {
    enum class Shape { Box, Circle, Polygon };

    Shape shape = Shape::Box;
    bool enabled = true;
    /// A box has its four corners here, and a circle points on its rim.
    std::vector<Outline> paths;
};

/// A node of a drawing. Lengths are pixels, and y grows downwards.
struct DrawingNode {
    /// The first node at this path of names below this one; "" and "." are this node.
    const DrawingNode* Find(std::string_view path) const;
    DrawingNode* Find(std::string_view path);

    /// The component of this type ("Animator"), or null. Colliders are not among them.
    const Json* Component(std::string_view type) const;
    /// The component of this type, added if it is missing.
    Json& EnsureComponent(std::string_view type);

    /// Where its pivot is in the drawing.
    Point At() const { return Point(frame[2]); }
    /// Around what it and its children draw, in the drawing's coordinates.
    Box Bounds() const;
    /// Around its own collider, in the drawing's coordinates.
    Box ColliderBounds() const;

    std::string name;
    Place place;
    /// From its own coordinates, which start at its pivot, to the drawing's.
    Affine frame = Identity;
    bool active = true;
    std::string layer;
    std::string tag;
    /// The path of the sprite it shows, if any, and what that covers in its own coordinates.
    std::string sprite;
    Box picture;
    /// In a panel, its rectangle in its own coordinates.
    Box rect;
    std::optional<Collider> collider;
    /// As they are written to the prefab, each with its `type`.
    std::vector<Json> components;
    std::vector<DrawingNode> children;
};

/// One SVG, with the components from the YAML file beside it.
struct Drawing {
    /// Its resource path, and its file's; they differ if the root has `path`.
    std::string path;
    std::string sourcePath;
    /// The width of a backdrop, else 0. A backdrop's coordinates start at the top left of the first screen.
    double sceneWidth = 0;
    bool panel = false;
    DrawingNode root;
};

/// A picture with a pivot.
struct Sprite {
    Picture picture;
    /// In the picture's coordinates.
    Point pivot;
    /// The atlas it goes to.
    std::string group;
    /// Left, bottom, right, top.
    std::array<double, 4> border{};
};

/// Without the noise of arithmetic, to be written to a file.
double Rounded(double value);
Json ToJson(Point point);

/// Everything drawn.
struct Gallery {
    /// By its resource path or its file's; null if there is none.
    const Drawing* Find(const std::string& path) const;
    Drawing* Find(const std::string& path);
    /// The full path of the sprite that a file names by that or by its path from the file's folder; "" if there is
    /// none.
    std::string SpritePath(const std::string& name, const std::string& userPath) const;

    /// By resource path. A stage may add to them or change them: the prefabs are written last.
    std::map<std::string, Drawing> drawings;
    std::map<std::string, Sprite> sprites;
};

}
