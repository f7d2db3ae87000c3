#pragma once

#include "engine/ui/Button.h"
#include "framework/Singleton.h"

// Small components that layouts put on their nodes.

namespace confetti {

/// Spreads the letters of its node's text.
class TextSpacing final : public Component {
public:
    /// In canvas units.
    void SetSpacing(float extra);

    void Load(const Data& data) override;
    void Awake() override { SetSpacing(spacing); }

private:
    float spacing = 0;
};

/// Scrolls its node's picture round and round.
class TextureFlow final : public Component {
public:
    /// Pictures per second.
    Vec2 speed{0.05f, 0};

    void Load(const Data& data) override;
    void Update() override;

private:
    Vec2 uvOffset{0};
};

/// A toggle with a signal for each of its states.
class UIToggle final : public Toggle {
public:
    Signal<> onValueTrue, onValueFalse;

    void Awake() override;
};

/// Hides a node that this platform has no use for.
class AndroidClose final : public Component {
public:
    void Awake() override;
};

/// Knows which part of the screen the cameras may use.
class NotchScreen final : public MonoSingleton<NotchScreen> {
public:
    /// Viewports that leave out a notch on the left or on the right.
    static Rect LandScapeLeftRect();
    static Rect LandScapeRightRect();

    Rect nowCamRect{Vec2(0), Vec2(1)};
    Signal<Rect> onScreenRotate;

private:
    void Init() override { World::KeepAcrossScenes(GetNode()); }
};

/// Keeps its node's camera to the viewport that NotchScreen gives.
class NotchScreen_Cam final : public Component {
public:
    /// A camera behind all others, which blacks out what they leave.
    static void CreateNotchCamera();

    void SetCamRect(Rect camRect);
    void Start() override;
};

}
