#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/RectTransform.h"

namespace confetti {

/// Holds UI graphics. A root canvas fills the view of its camera; one inside another gives the graphics below it a
/// sorting layer and order of their own.
class Canvas final : public WithRect<LooseGroup> {
public:
    /// Makes it a root canvas, and a child of the camera's node, so that it is in place whenever the camera moves. One
    /// that wakes below a camera takes that camera by itself.
    void SetCamera(Camera* newCamera);
    /// Its root canvas's.
    Camera* GetCamera() const;
    /// Sizes and scales a root canvas to its camera's view. It does this in every step.
    void Fit();

    void Load(const Data& data) override;
    void Awake() override;
    void Animate() override { Fit(); }

private:
    std::string cameraPath;
    Ref<Camera> camera;
};

/// Says how many of a root canvas's units fill the view. Without one, a unit is a pixel of the screen.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1920, 1080};

    /// 0 makes the canvas as wide as the reference and 1 as high. Until it is set, the reference just fits inside.
    void SetMatchWidthOrHeight(float value);
    /// Screen pixels for each unit.
    float ScaleFactor(Vec2 viewPixels) const;

    void Load(const Data& data) override;
    void Awake() override { Refit(); }

private:
    void Refit() const;

    std::optional<float> match;
};

/// Fades all that is on and below its node, and can let touches through it.
class CanvasGroup final : public Tint {
public:
    bool blocksRaycasts = true;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Load(const Data& data) override;
};

/// What is below it shows, and takes touches, only inside its rectangle.
class RectMask final : public WithRect<ClipArea> {
public:
    Rect ClipRect() const override { return GetRect().LocalRect(); }
    void Awake() override { GetRect(); }
};

}
