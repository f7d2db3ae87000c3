#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerEvent.h"

#include <bitset>
#include <optional>

namespace confetti {

/// Squashes its node while a finger is on it and lets it spring back. Whatever else sets the node's scale meanwhile
/// is taken as the new scale at rest.
class PressEffect final : public Component, public IPressHandler {
public:
    Vec2 pressedScale{0.93f, 0.87f};

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Load(const Data& data) override;
    void Animate() override;
    void OnDisable() override;

private:
    void Apply();

    std::bitset<16> fingers;
    /// 0 at rest, 1 fully pressed.
    float depth = 0;
    float speed = 0;
    Vec3 restScale{1};
    std::optional<Vec3> writtenScale;
};

/// What buttons and toggles share. It comes with a PressEffect.
class Selectable : public Component, public IClickHandler {
public:
    bool IsInteractable() const { return interactable; }
    /// One that is not interactable is faded and ignores clicks. It still stops touches from going through.
    void SetInteractable(bool value);

    void Load(const Data& data) override;
    void Awake() override;

private:
    bool interactable = true;
};

class Button : public Selectable {
public:
    Signal<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Selectable {
public:
    Signal<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises ValueChanged if it is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Load(const Data& data) override;
    void Awake() override;

private:
    bool isOn = false;
    /// The nodes that show in each state, where they exist.
    std::string onPath = "on", offPath = "off";
};

}
