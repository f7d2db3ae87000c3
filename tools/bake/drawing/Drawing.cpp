/*
 * Looks up nodes, components, drawings and sprites by name and measures what nodes cover. The
 * non-const lookups run the const ones and cast the result back, so both follow the same rules.
 * Lookups that fail give null or an empty string, not an exception.
 */
#include "bake/drawing/Drawing.h"

#include "bake/Files.h"

namespace confetti::bake {

const DrawingNode* DrawingNode::Find(std::string_view path) const
{
    if (path.empty() || path == ".")
        return this;
    const size_t slash = path.find('/');
    for (const DrawingNode& child : children) {
        // The first child of this name decides: if the rest of the path is missing below it, a
        // later sibling of the same name is not tried.
        if (child.name == path.substr(0, slash))
            return slash == path.npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}

DrawingNode* DrawingNode::Find(std::string_view path)
{
    return const_cast<DrawingNode*>(std::as_const(*this).Find(path));
}

const Json* DrawingNode::Component(std::string_view type) const
{
    for (const Json& component : components) {
        if (component.at("type").get_ref<const std::string&>() == type)
            return &component;
    }
    return nullptr;
}

Json& DrawingNode::EnsureComponent(std::string_view type)
{
    if (const Json* found = Component(type))
        return const_cast<Json&>(*found);
    // The reference points into the vector, so adding another component may invalidate it.
    return components.emplace_back(Json{{"type", type}});
}

Box DrawingNode::Bounds() const
{
    Box bounds;
    bounds.Add(picture.Corners(), frame);
    // A child's frame leads straight to the drawing's coordinates, so its bounds need no further
    // transform here.
    for (const DrawingNode& child : children)
        bounds.Add(child.Bounds().Corners());
    return bounds;
}

Box DrawingNode::ColliderBounds() const
{
    Box bounds;
    if (collider) {
        for (const Outline& path : collider->paths)
            bounds.Add(path, frame);
    }
    return bounds;
}

double Rounded(double value)
{
    // Adding zero makes a negative zero positive.
    return std::round(value * 1e6) / 1e6 + 0.0;
}

Json ToJson(Point point)
{
    return {Rounded(point.x), Rounded(point.y)};
}

std::string Gallery::SpritePath(const std::string& name, const std::string& userPath) const
{
    const std::string beside = FolderOf(userPath) + '/' + name;
    // A full path wins over a sprite in the user's own folder.
    return sprites.contains(name) ? name : sprites.contains(beside) ? beside : "";
}

const Drawing* Gallery::Find(const std::string& path) const
{
    if (const auto found = drawings.find(path); found != drawings.end())
        return &found->second;
    for (const auto& [name, drawing] : drawings) {
        if (drawing.sourcePath == path)
            return &drawing;
    }
    return nullptr;
}

Drawing* Gallery::Find(const std::string& path)
{
    return const_cast<Drawing*>(std::as_const(*this).Find(path));
}

}
