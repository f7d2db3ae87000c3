/*
 * Opens layouts on one shared canvas that has its own camera. The first call builds the camera and
 * canvas and keeps them across scenes; later calls reuse them while the canvas node exists, and
 * each page is stretched over it.
 */
#include "engine/ui/Overlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace confetti {
namespace {

// Hit-testing sorts by camera depth as well, so overlays get touches ahead of cameras with a lower
// depth.
constexpr float CameraDepth = 1000;
/// Out of the sight of the game's own UI camera.
constexpr Vec2 CameraPlace{0, -100};

struct OverlayCanvas {
    Ref<Node> node;
};

Node* CreateCanvas()
{
    Node* cameraNode = Node::Create("OverlayCamera");
    World::KeepAcrossScenes(cameraNode);
    cameraNode->SetLocalXY(CameraPlace);
    auto* camera = cameraNode->Add<Camera>();
    camera->depth = CameraDepth;
    camera->cullingMask = 1u << Layer::UI;

    // Created below a node that already has its camera, because Canvas takes the camera of its
    // parent when it wakes.
    Node* canvas = Node::Create("Overlay", cameraNode);
    canvas->layer = Layer::UI;
    canvas->Add<CanvasScaler>();
    canvas->Add<Canvas>();
    return canvas;
}

}

Node* OpenOverlay(const std::string& layout)
{
    Ref<Node>& canvas = Engine::System<OverlayCanvas>().node;
    if (!canvas)
        canvas = CreateCanvas();
    Node* page = Instantiate(layout, canvas);
    page->GetOrAdd<RectTransform>()->Stretch();
    return page;
}

}
