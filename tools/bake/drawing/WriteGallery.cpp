/*
 * Turns the gallery of drawings and sprites that a Bake holds into output files. One half walks
 * each drawing's tree of nodes into a prefab, changing absolute frames with y down into positions
 * relative to the parent with y up. The other half packs the sprites' pictures into textures group
 * by group and records in an index where each sprite lies. The two halves share nothing but the
 * bake, whose gallery must be filled before they run.
 */
#include "bake/drawing/WriteGallery.h"

#include "bake/Bake.h"
#include "bake/Parallel.h"
#include "bake/picture/AtlasPage.h"

namespace confetti::bake {

namespace {

/// A drawing's point in a prefab, where y is up and `unit` pixels make one.
Json PointJson(Point point, double unit)
{
    return ToJson(Point(point.x, -point.y) / unit);
}

Json ColliderJson(const Collider& collider, double unit)
{
    // Box and circle are measured from the first path alone; a polygon writes out all its paths.
    Box box;
    box.Add(collider.paths.front());
    Json json;
    switch (collider.shape) {
    case Collider::Shape::Box:
        json = {
            {"type", "BoxCollider2D"}, {"center", PointJson(box.Middle(), unit)}, {"size", ToJson(box.Size() / unit)}};
        break;
    case Collider::Shape::Circle: {
        // The path's first point lies on the rim, so its distance from the middle is the radius: a
        // spoke of (3, 4) gives 5.
        const Point spoke = collider.paths.front().front() - box.Middle();
        json = {{"type", "CircleCollider2D"},
                {"center", PointJson(box.Middle(), unit)},
                {"radius", Rounded(std::hypot(spoke.x, spoke.y) / unit)}};
        break;
    }
    case Collider::Shape::Polygon:
        json = {{"type", "PolygonCollider2D"}};
        for (const Outline& path : collider.paths) {
            Json& points = json["paths"].emplace_back();
            for (Point point : path)
                points.push_back(PointJson(point, unit));
        }
        break;
    }
    json["enabled"] = collider.enabled;
    return json;
}

Json NodeJson(const DrawingNode& node, const Affine& parentFrame, double unit)
{
    // Frames are absolute, so the parent's is undone first. With the parent at (100, 50), the node
    // at (130, 90) and a unit of 10, the position is (3, -4). Flipping y also reverses the sense
    // of turning, hence the negated degrees.
    const Placement local(glm::inverse(parentFrame) * node.frame);
    Json json = {{"name", node.name},
                 {"position", {Rounded(local.position.x / unit), Rounded(-local.position.y / unit), 0}},
                 {"rotation", {0, 0, Rounded(-local.degrees)}},
                 {"scale", {Rounded(local.scale.x), Rounded(local.scale.y), 1}},
                 {"active", node.active}};
    if (!node.layer.empty())
        json["layer"] = node.layer;
    if (!node.tag.empty())
        json["tag"] = node.tag;

    Json components = Json::array();
    // A component of the drawn collider's type is laid over it, so its keys win and the others
    // keep what the shape gave. Without a collider this is null, and the test of node.collider
    // must come first because at() throws on null.
    Json collider = node.collider ? ColliderJson(*node.collider, unit) : Json();
    for (const Json& component : node.components) {
        if (node.collider && component.at("type") == collider.at("type"))
            collider.update(component);
        else
            components.push_back(component);
    }
    if (node.collider)
        components.push_back(std::move(collider));
    json["components"] = std::move(components);

    // Set even for a node without children, which then has an empty array and not null.
    Json& children = json["children"] = Json::array();
    for (const DrawingNode& child : node.children)
        children.push_back(NodeJson(child, node.frame, unit));
    return json;
}

void WritePrefabs(Bake& bake)
{
    std::vector<const Drawing*> drawings;
    for (const auto& [path, drawing] : bake.gallery.drawings)
        drawings.push_back(&drawing);
    ParallelFor(drawings.size(), [&](size_t i) {
        const Drawing& drawing = *drawings[i];
        // The root is placed relative to its own At(), so where it sits on the drawing does not
        // shift the prefab, while its turn and scale remain. A panel keeps its pixels as units.
        Json json = NodeJson(drawing.root, Translation(drawing.root.At()), drawing.panel ? 1 : PixelsPerUnit);
        if (drawing.panel)
            json["ui"] = true;
        bake.output.Write(drawing.path + ".prefab", json.dump());
    });
}

void WriteAtlases(Bake& bake)
{
    using Named = decltype(Gallery::sprites)::value_type;
    // By group, and then by digest: the sprites that share each picture.
    std::map<std::string, std::map<std::string, std::vector<const Named*>>> groups;
    for (const Named& named : bake.gallery.sprites)
        groups[named.second.group][named.second.picture.digest].push_back(&named);

    std::vector<std::pair<std::string, AtlasPage>> textures;
    nlohmann::json index = nlohmann::json::object();
    for (const auto& [group, users] : groups) {
        std::vector<const Picture*> pictures;
        // Sprites of one digest have the same pixels, so the first stands for them all and the
        // picture is packed once in the group.
        for (const auto& [digest, sprites] : users)
            pictures.push_back(&sprites.front()->second.picture);
        int number = 0;
        for (const AtlasPage& page : AtlasPage::Pack(pictures)) {
            const std::string texture = fmt::format("atlas/{}-{}.png", group, number++);
            textures.emplace_back(texture, page);
            for (const auto& [picture, x, y] : page.slots) {
                // Sharers get the same rect, but size, pivot and border come from each sprite's
                // own data.
                for (const Named* named : users.at(picture->digest)) {
                    const Sprite& sprite = named->second;
                    const Box& box = sprite.picture.box;
                    // The rect is in texels, size and pivot in the shapes' coordinates. The pivot
                    // counts from the lower left corner with y up: in a box from (10, 20) to (50,
                    // 80), a pivot at (30, 70) becomes (20, 10).
                    index[named->first] = {
                        {"texture", texture},
                        {"rect", {x, y, picture->width, picture->height}},
                        {"size", {Rounded(box.Size().x), Rounded(box.Size().y)}},
                        {"pivot", {Rounded(sprite.pivot.x - box.min.x), Rounded(box.max.y - sprite.pivot.y)}},
                        {"border", sprite.border}};
                }
            }
        }
    }
    ParallelFor(textures.size(),
                [&](size_t i) { bake.output.Write(textures[i].first, textures[i].second.ToPng(bake.cache)); });
    bake.output.Write("sprites.json", index.dump());
}

}

void WriteGallery(Bake& bake)
{
    WritePrefabs(bake);
    WriteAtlases(bake);
}

}
