#pragma once

#include "config/Rows.h"
#include "engine/animation/Tween.h"

namespace confetti {

class Camera;

/// Moves the camera that sees the scene: sideways as fingers push it, and down to make room for the dolls' strip.
class PlayCamera final : public Object {
public:
    /// How far inside its range the camera comes to rest.
    static constexpr float DRAG_OUTOFBORDER_RANGE = 1.2f;

    explicit PlayCamera(Camera& camera);

    /// Takes that scene's range, fitted to the screen's shape, and jumps to its first view.
    void InitSceneCamera(const tamuSceneItem& scene);
    /// Pushes it as a finger that moved so many pixels does, to no nearer than `margin` to either end of its range.
    void MoveCamera(float deltaX, float margin);
    /// Scrolls towards the side of the screen that a dragging finger is close to, if any.
    void ScrollAtBorder(float screenX);
    void Lift(bool up);

    /// Screen pixels in a world unit.
    float DragMoveRatio() const;
    /// All that it shows of that scene over the scene's whole range, on a screen of the shape that the range is for, in
    /// the scene's own units.
    Rect SceneArea(const tamuSceneItem& scene) const;
    /// Its leftmost and rightmost x.
    Vec2 CameraAdaptRealRange() const { return range; }
    /// How far below y 0 it is, or is going.
    float MoveOffset() const { return moveOffset; }

private:
    float Clamped(float x, float margin) const;
    void Update();

    Ref<Camera> camera;
    Vec2 range{0};
    float TargetCamPosX = 0;
    float CameraMoveVelocity = 0;
    float OriginCamOffsetY = 0;
    float moveOffset = 0;
    Tween SceneTweener;
};

}
