/*
 * Builds the node tree that GUIModule later finds by tag: the UI camera, the root canvas below it,
 * and one stretched canvas for each panel layer, found by name.
 */
#include "framework/panels/UIRoot.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/GameConfig.h"
#include "framework/ui/ScreenHelpers.h"

namespace confetti {
namespace {

constexpr float UICameraDepth = 10;

Node* CreateUINode(const char* name, Node* parent)
{
    Node* node = Node::Create(name, parent);
    node->layer = Layer::UI;
    return node;
}

void CreateLayer(Node* root, const char* name, int sortingLayer, int order)
{
    auto* canvas = CreateUINode(name, root)->Add<Canvas>();
    canvas->SetSortingLayer(sortingLayer);
    canvas->SetSortingOrder(order);
    canvas->GetRect().Stretch();
}

}

Node* CreateUIRoot()
{
    NotchScreen_Cam::CreateNotchCamera();

    Node* cameraNode = CreateUINode("UICamera", nullptr);
    cameraNode->tag = GameConfig::UICAMERA_TAG;
    auto* camera = cameraNode->Add<Camera>();
    camera->depth = UICameraDepth;
    // The mask has the single bit of Layer::UI, so the camera draws only nodes on that layer;
    // CreateUINode puts each node made here on it.
    camera->cullingMask = 1u << Layer::UI;

    Node* root = CreateUINode("UICanvas", cameraNode);
    root->tag = GameConfig::UICANVAS_TAG;
    root->Add<CanvasScaler>()->referenceResolution = GameConfig::StandardScreenResolution;
    root->Add<Canvas>();

    CreateLayer(root, GameConfig::HIDEALL_CANVAS_NAME, SortingLayers::Default, 0);
    // One below the base order of the role's UI, so that this canvas sorts just beneath it.
    CreateLayer(root, GameConfig::NORMAL_CANVAS_NAME, SortingLayers::Default, GameConfig::TAMU_ROLE_UI_BASE_ORDER - 1);
    CreateLayer(root, GameConfig::POPUP_CANVAS_NAME, SortingLayers::PopUp, 1500);
    return root;
}

}
