/*
 * Steers the scene's camera by targets rather than direct moves. Drags and border scrolling set
 * TargetCamPosX through Clamped, and Update eases the camera's x towards it every frame, then puts
 * the UI camera in the same place. The y belongs to the tween in Lift. InitSceneCamera has to
 * supply the range before the other sideways moves mean anything.
 */
#include "interact/PlayCamera.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/Extensions.h"
#include "framework/GameConfig.h"
#include "framework/panels/GUIModule.h"
#include "framework/timing/KelvoHelper.h"

namespace confetti {
namespace {

constexpr float CAM_MOVE_SMOOTH_TIME = 0.15f;
constexpr float CAM_MOVE_RATIO = 0.12f;

/// Pixels from either side, and the push at the inner edge of that border and what its whole depth adds.
constexpr float VIEWPORT_BORDER_THRESHOULD = 300;
constexpr float CAM_INBORDER_MOVE_VELOCITY = 0.03f;
constexpr float CAM_INBORDER_ACCELERATE = 0.25f;

/// In canvas units.
constexpr float LiftHeight = 121;
constexpr float LiftSeconds = 0.2f;

}

PlayCamera::PlayCamera(Camera& camera) : camera(&camera), OriginCamOffsetY(camera.GetNode()->LocalPosition().y)
{
    EveryFrame(this, &PlayCamera::Update);
}

void PlayCamera::InitSceneCamera(const tamuSceneItem& scene)
{
    // The row's range is for a 16:9 screen. A wider one sees more at each end, and so travels less.
    const Vec2 standard = GameConfig::StandardScreenResolution;
    // With size 5 on a 2:1 screen this is 5 * (2 - 1.78) = 1.1, so a range of -10 to 10 shrinks to
    // -8.9 to 8.9. A narrower screen makes it negative, and the range grows.
    const float extra = camera->orthographicSize * (Screen::Width() / Screen::Height() - standard.x / standard.y);
    range = String2Vec2(scene.camRange) + Vec2(extra, -extra);
    if (range.x > range.y)
        range = Vec2((range.x + range.y) / 2);

    Vec3 position = String2Vec3(scene.camDefaultPos);
    // Target and position are set together and the velocity is cleared, or Update would glide in
    // from the last scene's view.
    TargetCamPosX = position.x = Clamped(position.x, 0);
    CameraMoveVelocity = 0;
    camera->GetNode()->SetLocalPosition(position);
}

Rect PlayCamera::SceneArea(const tamuSceneItem& scene) const
{
    const Vec2 standard = GameConfig::StandardScreenResolution;
    const Vec2 halfView = camera->orthographicSize * Vec2(standard.x / standard.y, 1);
    const Vec2 range = String2Vec2(scene.camRange);
    // The smaller end is picked here and the width below is absolute, so the range's ends may come
    // in either order.
    const Vec2 lowest(std::min(range.x, range.y), String2Vec3(scene.camDefaultPos).y);
    return {lowest - halfView, Vec2(std::abs(range.y - range.x), 0) + 2.0f * halfView};
}

void PlayCamera::MoveCamera(float deltaX, float margin)
{
    // The view follows the finger, so the camera goes the other way: 10 pixels to the right at x 5
    // aims for 3.8.
    TargetCamPosX = Clamped(camera->GetNode()->LocalPosition().x - CAM_MOVE_RATIO * deltaX, margin);
}

void PlayCamera::ScrollAtBorder(float screenX)
{
    const float intoLeft = VIEWPORT_BORDER_THRESHOULD - screenX;
    const float intoRight = screenX - (Screen::Width() - VIEWPORT_BORDER_THRESHOULD);
    const float depth = std::max(intoLeft, intoRight);
    if (depth <= 0)
        return;
    // A finger at x 150 is halfway into the left border: 0.5 * 0.25 + 0.03 = 0.155.
    const float push = depth / VIEWPORT_BORDER_THRESHOULD * CAM_INBORDER_ACCELERATE + CAM_INBORDER_MOVE_VELOCITY;
    MoveCamera((intoLeft > 0 ? push : -push) * DragMoveRatio(), DRAG_OUTOFBORDER_RANGE);
}

void PlayCamera::Lift(bool up)
{
    // A lift still under way is ended first, or two tweens would both write y.
    SceneTweener.Kill();
    moveOffset = OriginCamOffsetY + (up ? Gui().CanvasTransform()->LocalScale().x * LiftHeight : 0);
    SceneTweener = LocalMoveYTo(this, camera->GetNode(), -moveOffset, LiftSeconds);
}

float PlayCamera::DragMoveRatio() const
{
    return Screen::Height() / (2 * camera->orthographicSize);
}

float PlayCamera::Clamped(float x, float margin) const
{
    const float lowest = range.x + margin;
    const float highest = range.y - margin;
    // A margin wider than half the range crosses the limits, which std::clamp does not allow; the
    // middle is used instead.
    return lowest > highest ? (range.x + range.y) / 2 : std::clamp(x, lowest, highest);
}

void PlayCamera::Update()
{
    Node* node = camera->GetNode();
    const Vec3 position = node->LocalPosition();
    // y is passed through as it is, so that a running lift is not disturbed.
    node->SetLocalXY({SmoothDamp(position.x, TargetCamPosX, CameraMoveVelocity, CAM_MOVE_SMOOTH_TIME), position.y});
    // Both cameras see the same place, so a doll can pass from one to the other without moving.
    if (const Camera* uiCamera = Gui().UICamera())
        uiCamera->GetNode()->SetPosition(node->Position());
}

}
