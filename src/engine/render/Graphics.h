#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"

namespace confetti {

/// Runs the step's drawing phase: every running camera, by depth.
class Graphics final : public Object {
public:
    Graphics();
    static Graphics& Get();

    void DrawFrame();
    /// What the screen's cameras saw in the last frame, by depth.
    const std::vector<DrawList>& LastFrame() const { return frame; }

private:
    friend class Camera;

    bool IsOnScreen(const Texture* texture) const;
    void DrawTarget(const Camera& camera);
    static void Submit(const DrawList& list, const Texture* target);

    std::vector<Ref<Camera>> cameras;
    DrawOrder order;
    Batcher batcher;
    std::vector<DrawList> frame;
};

}
