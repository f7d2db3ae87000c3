/*
 * Keeps the tree of nodes and what hangs on it: sibling order, activity, placement and attached
 * components. A node is linked twice, by its parent pointer and by its entry in the list that
 * Siblings returns, and both must change together. World matrices are worked out when asked for
 * and marked stale by Moved. Where hooks run over a whole tree they go through a list of Refs
 * gathered beforehand, because a hook may change the tree.
 */
#include "engine/core/Node.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

namespace confetti {
namespace {

/// About z first, then x, then y.
glm::mat3 Rotation(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    if (angles.x != 0 || angles.y != 0)
        return glm::mat3(glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
    // With a turn about z alone one sine and cosine are enough. The matrix is listed by columns,
    // so 90 degrees takes the x axis to the y axis.
    const float cos = std::cos(angles.z), sin = std::sin(angles.z);
    return {cos, sin, 0, -sin, cos, 0, 0, 0, 1};
}

// Undoes Rotation, but only up to whole turns: 370 about z comes back as 10. SetParent and
// SetAngles therefore skip it when the parent's frame lets them keep the angles as given.
Vec3 AnglesOf(const glm::mat3& rotation)
{
    Vec3 angles;
    glm::extractEulerAngleYXZ(Mat4(rotation), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

// Multiplies the turns from the root down and leaves scale out, so the result is a pure rotation
// and its transpose is its inverse. No node gives the identity, which stands for the world's own
// frame.
glm::mat3 WorldRotation(const Node* node)
{
    return node ? WorldRotation(node->Parent()) * Rotation(node->LocalAngles()) : glm::mat3(1);
}

Vec3 Divide(Vec3 value, Vec3 by, Vec3 whereZero)
{
    for (int i = 0; i < 3; ++i)
        value[i] = std::abs(by[i]) > 1e-9f ? value[i] / by[i] : whereZero[i];
    return value;
}

}

int Layer::Named(std::string_view name)
{
    // The index in this list is the layer's number, so "Default" and "UI" must stay at 0 and 5 to
    // match the constants in Layer. The first new name gets 6.
    static std::vector<std::string> names = {"Default", "", "", "", "", "UI"};
    const auto number = std::find(names.begin(), names.end(), name) - names.begin();
    if (number == std::ssize(names))
        names.emplace_back(name);
    return static_cast<int>(number);
}

Node* Node::Create(std::string name, Node* parent)
{
    auto* node = new Node;
    node->name = std::move(name);
    // A destroyed parent no longer frees its children.
    node->parent = parent && parent->IsAlive() ? parent : nullptr;
    node->activeInHierarchy = !parent || parent->activeInHierarchy;
    // Siblings picks its list by the parent pointer, so the parent has to be set before this.
    node->Siblings().push_back(node);
    return node;
}

Node* Node::Clone(Node* newParent) const
{
    Node* copy = CopyTree(newParent);
    // Components wake only when the whole copy stands, so one that looks up other nodes of the
    // tree finds them.
    copy->WakeTree();
    return copy;
}

// Copies field by field, so a field added to Node reaches clones only if it is added here.
// Placement is written without Moved because a new node starts out stale.
Node* Node::CopyTree(Node* newParent) const
{
    // When newParent is this node, Create adds the copy to children; walking the earlier list
    // keeps the copy from being copied into itself.
    const std::vector<Node*> originals = children;
    Node* copy = Create(name, newParent);
    copy->tag = tag;
    copy->layer = layer;
    copy->localPosition = localPosition;
    copy->localAngles = localAngles;
    copy->localScale = localScale;
    copy->SetActive(activeSelf);
    for (const auto& component : components)
        copy->Attach(component->kind->clone(*component));
    for (const Node* child : originals)
        child->CopyTree(copy);
    return copy;
}

void Node::WakeTree()
{
    for (const auto& component : ComponentsInTree())
        if (component)
            component->Wake();
}

void Node::Destroy()
{
    if (dying)
        return;
    // Marking the whole tree first makes RefreshActivity find every node in it inactive. The
    // components then stop and get OnDestroy while the tree is still linked to its parent.
    ForEach([](Node& node) { node.dying = true; });
    RefreshActivity();
    for (const auto& component : ComponentsInTree())
        if (component)
            component->OnDestroy();

    std::erase(Siblings(), this);
    parent = nullptr;
    // The nodes are marked again because a hook above may have added new ones. The walk reads a
    // node's children after handing it to Retire, so it needs Retire to put off the freeing.
    ForEach([](Node& node) {
        node.dying = true;
        for (const auto& component : node.components)
            component->Expire();
        Engine::Get().Retire(std::unique_ptr<Node>(&node));
    });
}

std::vector<Node*>& Node::Siblings() const
{
    return parent ? parent->children : Engine::System<World>().roots;
}

std::vector<Ref<Component>> Node::ComponentsInTree()
{
    std::vector<Ref<Component>> all;
    ForEach([&all](Node& node) {
        for (const auto& component : node.components)
            all.emplace_back(component.get());
    });
    return all;
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement)
{
    if (dying)
        return;
    // Refusing a parent inside this node's own tree keeps the parent chain free of loops, which
    // every upward recursion here needs in order to end.
    if (newParent && (newParent->dying || newParent->IsWithin(this))) {
        Log::Error("{} cannot be put under {}", Path(), newParent->Path());
        return;
    }
    if (newParent == parent) {
        SetAsLastSibling();
        return;
    }

    // World placement comes from the chain of parents, so it is read before the link changes.
    const Vec3 position = Position(), scale = WorldScale();
    const glm::mat3 rotation = WorldRotation(this), oldFrame = WorldRotation(parent);
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    Moved();

    if (keepWorldPlacement) {
        SetPosition(position);
        // Angles are rewritten only if the parent's frame differs, so that 370 does not turn into
        // 10 for nothing. Writing the fields directly is enough, since SetPosition has just marked
        // the node stale.
        if (const glm::mat3 frame = WorldRotation(parent); frame != oldFrame)
            localAngles = AnglesOf(glm::transpose(frame) * rotation);
        localScale = parent ? Divide(scale, parent->WorldScale(), localScale) : scale;
    }
    // Going by index holds up when a hook adds a component and the vector moves its storage.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnParentChanged();
    RefreshActivity();
}

int Node::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    // The index counts places with the node already taken out: in A, B, C, moving A to 1 gives B,
    // A, C. Out of range values go to the nearest end, which SetAsLastSibling uses by passing the
    // full count.
    auto& siblings = Siblings();
    if (std::erase(siblings, this))
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Node::IsWithin(const Node* ancestor) const
{
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const
{
    if (path.empty() || path == ".")
        return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (first == "..")
        return parent ? parent->Find(rest) : nullptr;
    // Siblings may share a name. For "base/lid", if the first "base" has no "lid", the search goes
    // on to the next "base".
    for (const Node* child : children)
        if (child->name == first)
            if (Node* found = child->Find(rest))
                return found;
    return nullptr;
}

Node* Node::Need(std::string_view path)
{
    if (Node* found = Find(path))
        return found;
    ReportMissing(path);
    // The new child bears the whole path as its name, so a second Need for "lid" finds it and logs
    // nothing.
    return Create(std::string(path), this);
}

void Node::ReportMissing(std::string_view path) const
{
    Log::Error("{} lacks {}\"{}\"", Path(), Find(path) ? "a component on " : "the node ", path);
}

std::string Node::Path() const
{
    return parent ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool active)
{
    activeSelf = active;
    RefreshActivity();
}

// A node is due to be active when its own flag is set, it is not dying and its parent is active.
// If this node's result is unchanged, so is that of everything below, and no hook runs. ForEach
// goes parents first, which matters because each child reads its parent's fresh result.
void Node::RefreshActivity()
{
    const auto due = [](const Node& node) {
        return node.activeSelf && !node.dying && (!node.parent || node.parent->activeInHierarchy);
    };
    if (activeInHierarchy == due(*this))
        return;
    // The whole tree is settled before any hook runs, since a hook may look at it or change it.
    ForEach([&due](Node& node) { node.activeInHierarchy = due(node); });
    for (const auto& component : ComponentsInTree())
        if (component)
            component->RefreshRunning();
}

void Node::SetLocalPosition(Vec3 position)
{
    localPosition = position;
    Moved();
}

void Node::SetLocalAngles(Vec3 angles)
{
    localAngles = angles;
    Moved();
}

void Node::SetLocalScale(Vec3 scale)
{
    localScale = scale;
    Moved();
}

// Marks this node and all below it for WorldMatrix to recompute. Stopping early works because
// WorldMatrix refreshes the parents along with a node, so a fresh node never sits under a stale
// one.
void Node::Moved()
{
    // Below a stale node everything is stale already.
    if (!std::exchange(worldStale, true))
        for (Node* child : children)
            child->Moved();
}

void Node::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Vec3 Node::Angles() const
{
    return AnglesOf(WorldRotation(this));
}

void Node::SetAngles(Vec3 angles)
{
    // A world turn is the parent's frame times the local turn, so the transposed frame brings it
    // back to local. With an unturned parent the angles are stored exactly as given.
    const glm::mat3 frame = WorldRotation(parent);
    SetLocalAngles(frame == glm::mat3(1) ? angles : AnglesOf(glm::transpose(frame) * Rotation(angles)));
}

Vec3 Node::WorldScale() const
{
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& Node::WorldMatrix() const
{
    if (std::exchange(worldStale, false)) {
        const glm::mat3 turn = Rotation(localAngles);
        // Each column is an axis, turned and then stretched by its scale, and the last one is the
        // position.
        world = Mat4({turn[0] * localScale.x, 0}, {turn[1] * localScale.y, 0}, {turn[2] * localScale.z, 0},
                     {localPosition, 1});
        if (parent)
            world = parent->WorldMatrix() * world;
    }
    return world;
}

// Undoes each node's placement from the root down: position, then turn, then scale. With the node
// at x 10 and scale 2, world 14 becomes (14 - 10) / 2 = 2. It does without a matrix inverse, which
// a scale of 0 would not have.
Vec3 Node::ToLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::transpose(Rotation(localAngles)) * (inParent - localPosition), localScale, Vec3(0));
}

// Takes ownership but does not wake the component; Add, Clone and Prefab do that when it is ready.
// The pointer in visuals owns nothing, so Remove must erase it as well.
Component* Node::Attach(std::unique_ptr<Component> component)
{
    if (component->IsVisual())
        visuals.push_back(component.get());
    component->node = this;
    return components.emplace_back(std::move(component)).get();
}

void Node::Remove(Component* component)
{
    if (!component || component->node != this || !component->IsAlive())
        return;
    component->SetEnabled(false);
    component->OnDestroy();
    std::erase(visuals, component);
    // The place is looked up only after the hooks, which may have changed the list.
    const auto place = std::find_if(components.begin(), components.end(),
                                    [component](const auto& owned) { return owned.get() == component; });
    Engine::Get().Retire(std::move(*place));
    components.erase(place);
}

}
