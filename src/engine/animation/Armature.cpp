/*
 * Starts clips on the inherited playhead with a pass count, fade, speed and direction, and treats
 * the figure as one thing for sorting and colour. Only the size of the time scale goes into each
 * step's advance, as its sign is handed to the playhead as a direction. Sorting and colour live in
 * components on the armature's node: setters add them on first use, while getters fall back to 0
 * and white without adding any.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/ClipSet.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Visual.h"

namespace confetti {
namespace {

constexpr float DefaultFade = 0.15f;

/// Apart from any other tint on the node.
class ArmatureTint final : public Tint {};

}

void Armature::Animate()
{
    if (Advance(Time::Delta * std::abs(timeScale)))
        Completed(State());
}

void Armature::Play(std::string_view name, int count)
{
    FadeIn(name, 0.0f, count);
}

void Armature::FadeIn(std::string_view name, std::optional<float> seconds, int count)
{
    const Clip* clip = Need(name);
    if (!clip)
        return;
    // A count of 0 is Endless itself, so it repeats even a clip that does not loop. Only a
    // negative count asks for the clip's own.
    const int ownCount = clip->loop ? Endless : 1;
    Begin(*clip, count < 0 ? ownCount : count, seconds.value_or(clip->fade.value_or(DefaultFade)));
}

void Armature::SetTimeScale(float scale)
{
    timeScale = scale;
    // A scale of 0 pauses and keeps the last direction, as 0 has no sign to take one from.
    if (scale != 0)
        SetBackwards(scale < 0);
}

Node* Armature::Bone(std::string_view name) const
{
    Node* bone = nullptr;
    GetNode()->ForEach([&](Node& node) {
        if (!bone && node.name == name)
            bone = &node;
    });
    if (!bone)
        Log::Error("{} has no bone \"{}\"", GetNode()->Path(), name);
    return bone ? bone : GetNode();
}

Vec2 Armature::BonePosition(const Node* bone) const
{
    return Vec2(GetNode()->ToLocal(bone->Position()));
}

int Armature::SortingOrder() const
{
    const auto* group = GetNode()->Get<SortingGroup>();
    return group ? group->SortingOrder() : 0;
}

void Armature::SetSortingOrder(int order)
{
    GetNode()->GetOrAdd<SortingGroup>()->SetSortingOrder(order);
}

void Armature::SetSortingLayer(int layer)
{
    GetNode()->GetOrAdd<SortingGroup>()->SetSortingLayer(layer);
}

Color Armature::GetColor() const
{
    const auto* tint = GetNode()->Get<ArmatureTint>();
    return tint ? tint->color : Color(1);
}

void Armature::SetColor(Color color)
{
    GetNode()->GetOrAdd<ArmatureTint>()->color = color;
}

}
