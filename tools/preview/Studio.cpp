/*
 * Measures and photographs a node in the running engine. Extent gathers world points from the
 * sprites that show, and with marks also from touch areas and anchors, into one rectangle.
 * Photograph renders such a rectangle through a temporary camera, reads the pixels back and, with
 * marks, draws the outlines over them. TouchAreas and IsAnchor serve both, so what is marked is
 * also what is measured.
 */
#include "preview/Studio.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Devices.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "preview/Sheet.h"

#include <glm/common.hpp>

#include <numbers>

namespace confetti::preview {

namespace {

using Path = std::vector<Vec2>;

// Turns all four corners into world points, in order round the edge, so that a rotated node keeps
// its slanted outline.
Path Corners(const Node& node, const Rect& local)
{
    Path corners{local.min, {local.Max().x, local.min.y}, local.Max(), {local.min.x, local.Max().y}};
    for (Vec2& corner : corners)
        corner = Vec2(node.ToWorld({corner, 0}));
    return corners;
}

/// The edges of what takes touches at this node, in the world.
std::vector<Path> TouchAreas(const Node& node)
{
    std::vector<Path> areas;
    if (const auto* box = node.Get<BoxCollider2D>())
        areas.push_back(Corners(node, {box->center - box->size / 2.f, box->size}));
    if (const auto* circle = node.Get<CircleCollider2D>()) {
        Path& rim = areas.emplace_back();
        // Steps of 0.1 radians give 63 points. They are taken locally and then transformed, so the
        // rim follows the node's scale.
        for (float angle = 0; angle < 2 * std::numbers::pi; angle += 0.1f)
            rim.emplace_back(
                node.ToWorld({circle->center + circle->radius * Vec2(std::cos(angle), std::sin(angle)), 0}));
    }
    if (const auto* polygon = node.Get<PolygonCollider2D>()) {
        for (size_t i = 0; i < polygon->paths.size(); ++i)
            areas.push_back(polygon->WorldPath(i));
    }
    // A graphic counts only if it takes raycasts; its whole rectangle is the area.
    if (const auto* graphic = node.Get<Graphic>(); graphic && graphic->raycastTarget)
        areas.push_back(Corners(node, graphic->GetRect().LocalRect()));
    return areas;
}

/// A node that is there only for its position, and is not the plumbing that the bake gives every unit.
bool IsAnchor(const Node& node)
{
    if (node.name == "placeRoot" || (node.Parent() && node.Parent()->name == "placeRoot"))
        return false;
    // No children, and no component but a RectTransform if it has one.
    return node.Children().empty() && node.Components().size() == (node.Get<RectTransform>() ? 1 : 0);
}

/// Touch areas are green, or grey while they are off; anchors and the origin are red crosses.
void DrawMarks(bake::Image& image, Node& subject, const Rect& view)
{
    const bake::Cairo<cairo_t> owner(cairo_create(image.Surface().get()));
    cairo_t* context = owner.get();
    cairo_set_line_width(context, 2);
    // World y points up and image y down, so height is measured from the view's top edge.
    const auto pixel = [&](Vec2 world) { return Vec2(world.x - view.min.x, view.Max().y - world.y) * PixelsPerUnit; };
    const auto label = [&](const Node& node, Vec2 at) {
        cairo_move_to(context, at.x, at.y);
        // The subject itself goes unnamed.
        WriteLabel(context, &node == &subject ? "" : node.name, 13);
    };

    subject.ForEach([&](const Node& node) {
        const auto* collider = node.Get<Collider2D>();
        // Set anew for every node, as the cross of the node before may have left the colour red. A
        // graphic without a collider is judged by its active state alone.
        if (node.ActiveInHierarchy() && (!collider || collider->IsRunning()))
            cairo_set_source_rgb(context, 0, 0.55, 0.25);
        else
            cairo_set_source_rgb(context, 0.5, 0.5, 0.55);
        for (const Path& area : TouchAreas(node)) {
            // Starts at infinity so that the first point replaces it. It ends as the top left of
            // the area's bounds, where the label goes.
            Vec2 corner(HUGE_VALF);
            for (Vec2 point : area) {
                cairo_line_to(context, pixel(point).x, pixel(point).y);
                corner = glm::min(corner, pixel(point));
            }
            cairo_close_path(context);
            cairo_stroke(context);
            label(node, corner + Vec2(4, 14));
        }
        if (&node == &subject || IsAnchor(node)) {
            const Vec2 at = pixel(Vec2(node.Position()));
            cairo_set_source_rgb(context, 0.85, 0.1, 0.2);
            cairo_rectangle(context, at.x - 7, at.y - 1, 14, 2);
            cairo_rectangle(context, at.x - 1, at.y - 7, 2, 14);
            cairo_fill(context);
            label(node, at + Vec2(5, -4));
        }
    });
}

}

// A Rect holds a corner and a size, so the far corners are compared and the size worked out again.
// From (0, 0) sized 2 by 2 and (3, 1) sized 1 by 4 comes (0, 0) sized 4 by 5.
Rect Union(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

Studio::Studio(const std::string& resourceFolder, bool marks)
    : window({.width = 64, .height = 36, .offscreen = true}), engine({.resourceFolder = resourceFolder}), marks(marks)
{
    window.Attach();
}

Rect Studio::Extent(Node& subject) const
{
    std::optional<Rect> extent;
    const auto add = [&](const Path& points) {
        // The first point starts the rectangle, so the world's origin is not drawn in unasked.
        for (Vec2 point : points)
            extent = Union(extent.value_or(Rect{point}), {point});
    };
    subject.ForEach([&](const Node& node) {
        if (const auto* renderer = node.Get<SpriteRenderer>(); renderer && renderer->sprite && renderer->IsRunning())
            add(Corners(node, renderer->sprite->Bounds()));
        if (!marks)
            return;
        for (const Path& area : TouchAreas(node))
            add(area);
        if (&node == &subject || IsAnchor(node))
            add({Vec2(node.Position())});
    });
    // With nothing to show, one unit square around the origin, so that there is still a picture to
    // take.
    return extent.value_or(Rect{Vec2(-0.5f), Vec2(1)});
}

bake::Image Studio::Photograph(Node& subject, const Rect& wanted) const
{
    // Whole pixels, so that nothing is blurred.
    const Vec2 min = glm::round(wanted.min * PixelsPerUnit);
    // At least one pixel each way, and at most 8192: a larger view keeps its left and bottom and
    // loses the rest.
    const Vec2 size = glm::clamp(glm::round(wanted.size * PixelsPerUnit), 1.f, 8192.f);
    // The rounded view, not the wanted one, places both the camera and the marks, so they agree.
    const Rect view{min / PixelsPerUnit, size / PixelsPerUnit};

    Node* tripod = Node::Create("preview camera");
    tripod->SetXY(view.Center());
    auto* camera = tripod->Add<Camera>();
    // Half the height that the camera sees.
    camera->orthographicSize = view.size.y / 2;
    camera->SetTarget(int(size.x), int(size.y));
    camera->Render();
    const Pixels pixels = Engine::Find<GraphicsDevice>()->Read(*camera->Target()->texture);
    // Only after the read, which needs the camera's target.
    tripod->Destroy();

    bake::Image image(pixels.width, pixels.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint8_t* rgba = &pixels.rgba[i * 4];
        // Packs the bytes with alpha on top, then red, green and blue: opaque red becomes
        // 0xFFFF0000.
        image.pixels[i] = std::uint32_t(rgba[3]) << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }
    if (marks)
        DrawMarks(image, subject, view);
    return image;
}

}
