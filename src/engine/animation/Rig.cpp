/*
 * Turns the values sampled from clips into changes on nodes. Each channel of the clip set has a
 * joint at the same index, which ties it to a node and to the part of it that is changed. Building
 * the rig records how the nodes were drawn. Pose then samples a clip, blends it with what
 * RememberPose kept, and lets Write show the result. Placements are applied to a base that follows
 * changes made by other code, while colours go through a tint that belongs to the clips.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace confetti {
namespace {

using Property = Channel::Property;

/// Clips colour through a tint of their own, so that they never fight with code over a renderer's colour.
class ClipTint final : public Tint {};

// Cast to an index, this lands beyond the end of the sprite list, which makes Write pick the
// sprite that the node was drawn with.
constexpr float DrawnSprite = -1;

/// Lets a key that falls on a step count as reached in it.
constexpr float KeySlack = 1e-4f;

/// The colour that the drawing gave the node itself, if it has one.
Color* DrawnColor(Node& node)
{
    // Tie has added the clips' own tint by the time this is called. It must be passed over, or a
    // clip's colour would be taken for the drawn one.
    if (auto* tint = node.Get<Tint>(); tint && !dynamic_cast<ClipTint*>(tint))
        return &tint->color;
    auto* renderer = node.Get<Renderer>();
    return renderer ? &renderer->color : nullptr;
}

/// A rectangle is moved from its anchors, so that the move outlasts a new layout.
Vec3 PlacementOf(const Node& node, const RectTransform* rect, Property property)
{
    if (property == Property::Move)
        return rect ? Vec3(rect->AnchoredPosition(), 0) : node.LocalPosition();
    return property == Property::Rotate ? node.LocalAngles() : node.LocalScale();
}

}

// The set is kept by reference and matched by index, so it must outlive the rig and keep its
// channels in place. A channel whose node is missing keeps an empty joint, so that the indices
// still agree.
Rig::Rig(const ClipSet& clips, Node& root) : clips(clips), joints(clips.channels.size())
{
    for (std::size_t i = 0; i < joints.size(); ++i) {
        Tie(joints[i], clips.channels[i], root);
        if (joints[i].node)
            ReadRest(joints[i], clips.channels[i].property);
    }
}

// Rest values are kept, not read again: ReadRest has moved the drawn colour out of the node, and a
// second reading would find only the neutral one left behind.
void Rig::MoveTo(Node& root)
{
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (joints[i].node)
            Tie(joints[i], clips.channels[i], root);
}

void Rig::Tie(Joint& joint, const Channel& channel, Node& root)
{
    Node* node = root.Find(channel.path);
    joint.node = node;
    if (!node)
        return Log::Error("a clip of {} names the missing node \"{}\"", root.Path(), channel.path);

    switch (channel.property) {
    case Property::Move:
        joint.part = node->Get<RectTransform>();
        break;
    case Property::Alpha:
    case Property::Tint:
        joint.part = node->GetOrAdd<ClipTint>();
        break;
    case Property::Sprite:
        joint.part = node->Need<Renderer>();
        break;
    case Property::Collider:
        joint.part = node->Need<Collider2D>();
        break;
    default:
        break;
    }
}

void Rig::ReadRest(Joint& joint, Property property)
{
    Node& node = *joint.node;
    Object* part = joint.part;
    switch (property) {
    case Property::Move:
    case Property::Rotate:
    case Property::Scale:
        joint.rest = Vec3(property == Property::Scale ? 1 : 0);
        joint.base = joint.written = PlacementOf(node, static_cast<RectTransform*>(part), property);
        joint.pixel = part ? 1 : 1 / PixelsPerUnit;
        break;
    case Property::Alpha:
    case Property::Tint:
        // The drawn value moves into the clips' tint, so that what is drawn clear can be faded in.
        joint.rest = Vec3(1);
        if (Color* drawn = DrawnColor(node)) {
            // Each channel takes its own half and leaves the other. From a drawn (1, 0.5, 0, 0.4),
            // Alpha takes 0.4 and leaves (1, 0.5, 0, 1), while Tint takes (1, 0.5, 0) and leaves
            // white at the same alpha.
            joint.rest = property == Property::Alpha ? Vec3(drawn->a) : Vec3(*drawn);
            *drawn = property == Property::Alpha ? Color(Vec3(*drawn), 1) : Color(Vec3(1), drawn->a);
        }
        // Write reads `shown`, so this comes first. The other properties need no write here, as
        // their nodes already look the way they rest.
        joint.shown = joint.rest;
        Write(joint, property);
        break;
    case Property::Sprite:
        joint.rest = Vec3(DrawnSprite);
        joint.drawnSprite = part ? static_cast<Renderer*>(part)->sprite : nullptr;
        break;
    case Property::Active:
        joint.rest = Vec3(node.ActiveSelf());
        break;
    case Property::Collider:
        joint.rest = Vec3(part && static_cast<Collider2D*>(part)->IsEnabled());
        break;
    }
    joint.shown = joint.rest;
}

void Rig::RememberPose()
{
    for (Joint& joint : joints)
        joint.remembered = joint.shown;
}

void Rig::Pose(const Clip& clip, float time, float weight, bool entering)
{
    for (Joint& joint : joints) {
        // A channel for which the clip has no track goes back to its drawn value instead of
        // keeping what the last clip left.
        joint.wanted = joint.rest;
        joint.named = false;
    }
    for (const Clip::Track& track : clip.tracks) {
        const bool isSwitch = clips.channels[track.channel].IsSwitch();
        const float at = track.offset + track.pace * time + (isSwitch ? KeySlack : 0);
        // Before its first key a switch stays at rest and does not count as named, so entering the
        // clip does not force it.
        if (isSwitch && at < track.curve.Start())
            continue;
        joints[track.channel].wanted = track.curve.At(at);
        joints[track.channel].named = true;
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        Joint& joint = joints[i];
        const Channel& channel = clips.channels[i];
        // A switch has no halfway, so it ignores the weight and changes at once. Other values
        // blend: from 4 remembered to 8 wanted, a weight of 0.25 shows 5.
        const Vec3 value = channel.IsSwitch() ? joint.wanted : Lerp(joint.remembered, joint.wanted, weight);
        const bool changed = std::exchange(joint.shown, value) != value;
        if (joint.node && (changed || (entering && joint.named)))
            Write(joint, channel.property);
    }
}

void Rig::Write(Joint& joint, Property property)
{
    Node& node = *joint.node;
    Object* part = joint.part;
    const Vec3 value = joint.shown;

    // This needs Move, Rotate and Scale to stay the first properties of the enum.
    if (property <= Property::Scale) {
        // What someone else has set since is where the node now rests.
        auto* rect = static_cast<RectTransform*>(part);
        // With a base scale of 2 and a clip value of 1.5, the node was given 3. If it still has 3,
        // the base stays 2; if code has set 4 since, the base becomes 4 and the next 1.5 gives 6.
        const Vec3 found = PlacementOf(node, rect, property);
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(found[axis] - joint.written[axis]) > 1e-3f * joint.pixel)
                joint.base[axis] = found[axis];

        // A clip's y runs downwards: on a rectangle with base (10, 20), the value (3, 4) gives
        // (13, 16).
        const Vec3 moved = joint.base + Vec3(value.x, -value.y, 0) * joint.pixel;
        if (property == Property::Rotate)
            node.SetLocalAngles(joint.base - Vec3(0, 0, value.x));
        else if (property == Property::Scale)
            node.SetLocalScale(joint.base * Vec3(value.x, value.y, 1));
        else if (rect)
            rect->SetAnchoredPosition(Vec2(moved));
        else
            node.SetLocalPosition(moved);
        // Read back instead of taken from the computed value, so that a setter's rounding is not
        // mistaken for a change from outside.
        joint.written = PlacementOf(node, rect, property);
    } else if (property == Property::Active) {
        node.SetActive(value.x != 0);
    } else if (!part) {
        return;
    } else if (property == Property::Collider) {
        static_cast<Collider2D*>(part)->SetEnabled(value.x != 0);
    } else if (property == Property::Sprite) {
        const auto index = static_cast<std::size_t>(static_cast<int>(value.x));
        static_cast<Renderer*>(part)->sprite = index < clips.sprites.size() ? clips.sprites[index] : joint.drawnSprite;
    } else {
        Color& color = static_cast<Tint*>(part)->color;
        const Vec3 level = glm::clamp(value, 0.0f, 1.0f);
        // The Alpha and Tint channels of a node share this tint, so each keeps the other's half.
        color = property == Property::Alpha ? Color(Vec3(color), level.x) : Color(level, color.a);
    }
}

}
