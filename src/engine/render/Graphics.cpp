/*
 * Paints and submits one frame in the draw phase. Cameras without a target are painted first, into
 * lists that are kept until the next frame. Cameras with a target follow, but only where a kept
 * list shows their texture, and the kept lists are submitted last, so that those textures are
 * drawn before they are used. All cameras share one draw order and one batcher, so each list is
 * finished before the next camera paints.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Devices.h"
#include "engine/render/GlyphCache.h"

#include <algorithm>

namespace confetti {

Graphics::Graphics()
{
    Engine::Get().On(Phase::Draw).Add(this, &Graphics::DrawFrame);
}

Graphics& Graphics::Get()
{
    return Engine::System<Graphics>();
}

void Graphics::DrawFrame()
{
    // Cameras that are gone must be dropped first, as the sort reads the depth of each one left.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    // Cameras of equal depth keep their order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Engine::System<GlyphCache>().BeginFrame();
    order.Collect();

    auto* device = Engine::Find<GraphicsDevice>();
    for (DrawList& drawn : frame)
        batcher.Recycle(std::move(drawn));
    frame.clear();
    for (const Camera* camera : cameras)
        if (camera->IsRunning() && !camera->Target()) {
            // Without a device the lists are still made, at the screen's size, so LastFrame has
            // them.
            camera->Paint(order, device ? device->ScreenPixels() : Screen::Size(), batcher);
            frame.push_back(batcher.Finish());
        }
    if (!device)
        return;

    device->BeginFrame();
    for (const Camera* camera : cameras)
        if (camera->IsRunning() && camera->Target() && IsOnScreen(camera->Target()->texture.get()))
            DrawTarget(*camera);
    for (const DrawList& list : frame)
        Submit(list, nullptr);
    Engine::System<Atlas>().EndFrame();
}

bool Graphics::IsOnScreen(const Texture* texture) const
{
    for (const DrawList& list : frame)
        for (const Batch& batch : list.batches)
            if (batch.state.texture == texture)
                return true;
    return false;
}

void Graphics::DrawTarget(const Camera& camera)
{
    camera.Paint(order, camera.Target()->size, batcher);
    DrawList list = batcher.Finish();
    Submit(list, camera.Target()->texture.get());
    batcher.Recycle(std::move(list));
}

void Graphics::Submit(const DrawList& list, const Texture* target)
{
    Engine::System<Atlas>().Prepare(list);
    Engine::Find<GraphicsDevice>()->Draw(list, target);
}

}
