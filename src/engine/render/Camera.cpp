#include "engine/render/Camera.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Devices.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>

namespace confetti {

void Camera::Load(const Data& data)
{
    orthographicSize = data["size"].Float(orthographicSize);
    depth = data["depth"].Float(depth);
    if (const Data layers = data["layers"]) {
        cullingMask = 0;
        for (const Data& name : layers.Items())
            cullingMask |= 1u << Layer::Named(name.String());
    }
    if (const Data clear = data["clear"])
        clearColor = clear.AsColor();
    if (const Data size = data["target"])
        SetTarget(size[0].Int(1), size[1].Int(1));
    shownOn = data["shownOn"].String();
    mirrored = data["mirrored"].Bool();
}

void Camera::Awake()
{
    Graphics::Get().cameras.emplace_back(this);
    if (target && !shownOn.empty())
        ShowTarget();
}

/// The target takes the size and place of the picture that was drawn there.
void Camera::ShowTarget()
{
    Renderer* screen = GetNode()->Need<Renderer>(shownOn);
    if (!screen)
        return;
    Sprite shown = *target;
    if (screen->sprite) {
        shown.size = screen->sprite->size;
        shown.pivot = screen->sprite->pivot;
    }
    if (mirrored)
        std::swap(shown.uvMin.x, shown.uvMax.x);
    screen->sprite = std::make_shared<Sprite>(std::move(shown));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const
{
    const Rect pixels = PixelRect();
    return Vec2(GetNode()->Position()) + (screenPoint - pixels.Center()) * (2 * orthographicSize / pixels.size.y);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const
{
    const Rect pixels = PixelRect();
    return pixels.Center() + (worldPoint - Vec2(GetNode()->Position())) * (pixels.size.y / (2 * orthographicSize));
}

Rect Camera::ViewportIn(Vec2 pixels) const
{
    const Vec2 min = glm::round(glm::clamp(viewport.min, 0.f, 1.f) * pixels);
    const Vec2 max = glm::round(glm::clamp(viewport.Max(), 0.f, 1.f) * pixels);
    return {min, glm::max(max - min, 1.f)};
}

Rect Camera::PixelRect() const
{
    return ViewportIn(target ? target->size : Screen::Size());
}

Rect Camera::WorldRect() const
{
    const Vec2 half(orthographicSize * Aspect(), orthographicSize);
    return {Vec2(GetNode()->Position()) - half, half * 2.f};
}

float Camera::Aspect() const
{
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

void Camera::SetTarget(int width, int height)
{
    target = Sprite::FromPixels({width, height});
}

void Camera::Render()
{
    if (!target || !Engine::Find<GraphicsDevice>())
        return;
    Graphics& graphics = Graphics::Get();
    graphics.order.Collect();
    graphics.DrawTarget(*this);
}

SpritePtr Camera::Capture(const Rect& part)
{
    if (!target)
        return nullptr;
    Render();
    auto* device = Engine::Find<GraphicsDevice>();
    const Texture& texture = *target->texture;
    const Pixels whole = device ? device->Read(texture) : Pixels{texture.Width(), texture.Height()};

    const glm::ivec2 min = glm::clamp(part.min, Vec2(0), target->size - 1.f);
    const glm::ivec2 size = glm::clamp(part.size, Vec2(1), target->size - Vec2(min));
    return Sprite::FromPixels(whole.Cut(min.x, whole.height - min.y - size.y, size.x, size.y));
}

void Camera::Paint(const DrawOrder& order, Vec2 pixels, Batcher& batcher) const
{
    const Rect view = ViewportIn(pixels);
    if (target)
        batcher.Begin(view, clearColor.value_or(Color(0)), target->texture.get());
    else
        batcher.Begin(view, clearColor);

    const float scale = view.size.y / (2 * orthographicSize);
    Painter painter(batcher, view.Center() - Vec2(GetNode()->Position()) * scale, scale);
    for (const DrawItem* item : order.Items())
        if (Sees(item->layer))
            painter.Paint(*item);
}

}
