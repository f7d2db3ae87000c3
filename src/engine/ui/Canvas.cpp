/*
 * Fits a root canvas to its camera's view and works out how large a canvas unit is. Awake picks
 * the camera from the parent node or the loaded path, SetCamera attaches the canvas to it, and Fit
 * then sets size and scale, asking a CanvasScaler on the same node for the factor. A nested canvas
 * keeps no camera from Awake and finds one through the canvases above it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Data.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace confetti {

void Canvas::SetCamera(Camera* newCamera)
{
    camera = newCamera;
    if (!camera)
        return;
    if (GetNode()->Parent() != camera->GetNode())
        GetNode()->SetParent(camera->GetNode(), false);
    GetNode()->SetLocalPosition({0, 0, -camera->GetNode()->Position().z});
    Fit();
}

Camera* Canvas::GetCamera() const
{
    if (camera || !GetNode()->Parent())
        return camera;
    const auto* outer = GetNode()->Parent()->GetInParents<Canvas>();
    return outer ? outer->GetCamera() : nullptr;
}

void Canvas::Fit()
{
    if (!camera)
        return;
    const Vec2 pixels = camera->PixelRect().size;
    // An empty view would lead to a division by zero below, so the last fit stays.
    if (pixels.x <= 0 || pixels.y <= 0)
        return;
    const auto* scaler = GetNode()->Get<CanvasScaler>();
    const Vec2 size = pixels / (scaler ? scaler->ScaleFactor(pixels) : 1);
    GetRect().SetSize(size);
    // The view is 2 * orthographicSize world units high, so size.y canvas units must span that.
    // With orthographicSize 5 and 1080 units, the scale is 10 / 1080.
    if (const Vec3 scale(2 * camera->orthographicSize / size.y); scale != GetNode()->LocalScale())
        GetNode()->SetLocalScale(scale);
}

void Canvas::Load(const Data& data)
{
    LooseGroup::Load(data);
    cameraPath = data["camera"].String();
}

void Canvas::Awake()
{
    GetRect();
    const Node* parent = GetNode()->Parent();
    if (parent && parent->GetInParents<Canvas>())
        return;
    if (parent && parent->Get<Camera>())
        SetCamera(parent->Get<Camera>());
    else if (!cameraPath.empty())
        SetCamera(GetNode()->Need<Camera>(cameraPath));
}

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    match = value;
    Refit();
}

// Makes the fit right even if the canvas woke before its scaler.
void CanvasScaler::Refit() const
{
    if (auto* canvas = GetNode()->Get<Canvas>())
        canvas->Fit();
}

float CanvasScaler::ScaleFactor(Vec2 viewPixels) const
{
    const Vec2 ratio = viewPixels / referenceResolution;
    // For a 2400x1080 view and a 1920x1080 reference the ratios are 1.25 and 1. Unset gives 1 and
    // a canvas of 2400x1080 units; a match of 0 gives 1.25 and 1920x864.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void CanvasScaler::Load(const Data& data)
{
    referenceResolution = data["reference"].AsVec2(referenceResolution);
    // Without the key match stays unset, which is not the same as 0.
    if (data["match"])
        match = data["match"].Float();
}

void CanvasGroup::Load(const Data& data)
{
    SetAlpha(data["alpha"].Float(1));
    blocksRaycasts = data["hit"].Bool(true);
}

}
