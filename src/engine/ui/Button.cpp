/*
 * Gives buttons and toggles their press animation, faded look and click handling. Pointer events
 * mark fingers on a PressEffect, whose Animate steps a spring towards pressed or rest and writes
 * the node's scale through Apply. Selectable adds that effect in Awake, and Button and Toggle act
 * on a click only while interactable. Load just stores values, and Awake puts them into effect.
 */
#include "engine/ui/Button.h"

#include "engine/core/Data.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>

#include <cmath>

namespace confetti {
namespace {

// Critical damping would be 2 * sqrt(700), about 53, so 20 lets the spring overshoot before it
// settles.
constexpr float Stiffness = 700;
constexpr float Damping = 20;
/// A press starts part of the way down, so that even the shortest tap is seen.
constexpr float FirstDepth = 0.6f;
constexpr float FadedAlpha = 0.55f;

}

void PressEffect::OnPointerDown(const PointerEvent& event)
{
    if (const auto* selectable = GetNode()->Get<Selectable>(); selectable && !selectable->IsInteractable())
        return;
    // The bitset takes ids 0 to 15 and throws on others.
    fingers.set(event.pointerId);
    depth = std::max(depth, FirstDepth);
}

void PressEffect::OnPointerUp(const PointerEvent& event)
{
    fingers.reset(event.pointerId);
}

void PressEffect::Load(const Data& data)
{
    pressedScale = data["scale"].AsVec2(pressedScale);
}

void PressEffect::Animate()
{
    speed += (Stiffness * ((fingers.any() ? 1 : 0) - depth) - Damping * speed) * Time::Delta;
    depth += speed * Time::Delta;
    if (fingers.none() && std::abs(depth) < 0.01f && std::abs(speed) < 0.2f)
        depth = speed = 0;
    Apply();
}

void PressEffect::OnDisable()
{
    fingers.reset();
    depth = speed = 0;
    Apply();
}

// A scale that differs from the last one written came from elsewhere and becomes the rest scale.
// Reaching depth 0 writes the rest scale once more and clears writtenScale, after which the node
// is left alone.
void PressEffect::Apply()
{
    if (depth == 0 && !writtenScale)
        return;
    Node& node = *GetNode();
    if (node.LocalScale() != writtenScale)
        restScale = node.LocalScale();
    // With the default pressedScale, depth 0.6 gives 0.958 by 0.922 of the rest scale.
    node.SetLocalScale(restScale * Vec3(glm::mix(Vec2(1), pressedScale, depth), 1));
    writtenScale = depth == 0 ? std::nullopt : std::optional(node.LocalScale());
}

void Selectable::SetInteractable(bool value)
{
    interactable = value;
    GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha(value ? 1 : FadedAlpha);
}

void Selectable::Load(const Data& data)
{
    interactable = data["interactable"].Bool(true);
}

void Selectable::Awake()
{
    GetNode()->GetOrAdd<PressEffect>();
    // An interactable one gets no CanvasGroup here, so an alpha already set on its node stays.
    if (!interactable)
        SetInteractable(false);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        Clicked();
}

void Toggle::SetOn(bool on)
{
    if (on == isOn)
        return;
    SetOnWithoutNotify(on);
    ValueChanged(on);
}

// Works through even when nothing changes, since Awake uses it to bring the nodes in line with the
// loaded value.
void Toggle::SetOnWithoutNotify(bool on)
{
    isOn = on;
    if (Node* shown = GetNode()->Find(onPath))
        shown->SetActive(on);
    if (Node* shown = GetNode()->Find(offPath))
        shown->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!isOn);
}

void Toggle::Load(const Data& data)
{
    Selectable::Load(data);
    isOn = data["value"].Bool();
    onPath = data["whenOn"].String(onPath);
    offPath = data["whenOff"].String(offPath);
}

void Toggle::Awake()
{
    Selectable::Awake();
    SetOnWithoutNotify(isOn);
}

}
