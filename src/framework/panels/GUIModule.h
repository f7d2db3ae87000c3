#pragma once

#include "framework/IModule.h"
#include "framework/panels/UIBase.h"

#include <map>

namespace confetti {

class Camera;

enum class EScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// Loads the panels and keeps the stack of those that are open.
class GUIModule final : public IModule {
public:
    /// Binds to the UI camera and the canvases of the running scene.
    GUIModule();
    void Start() override;

    /// A HideAll panel replaces all that is open. Any other destroys the open panels of higher layers and goes on top.
    /// Asking for the bottom panel destroys all above it, and gives null.
    UIBase* ShowPanel(UIPanelID id, const std::any& data = {});
    /// Closing the bottom panel first destroys all above it.
    void ClosePanel(UIPanelID id, EUIpanelCloseType closeType);
    /// The cached panel or a new one, not shown yet; null for an id that has no layout or no class.
    UIBase* LoadPanel(UIPanelID id);

    /// The panel if it is loaded, whether or not it is open.
    UIBase* GetExistedPanel(UIPanelID id) const;
    template <class T>
    T* GetExistedPanel(UIPanelID id) const
    {
        return dynamic_cast<T*>(GetExistedPanel(id));
    }

    /// The open panels, bottom first.
    const std::vector<UIPanelID>& PanelStack() const { return panelStack; }
    UIPanelID CurShowPanelID() const { return panelStack.empty() ? UIPanelID::Invalid : panelStack.back(); }
    UIPanelID CurStackBotID() const { return panelStack.empty() ? UIPanelID::Invalid : panelStack.front(); }

    static UIPanelPriorType GetPanelPriorByID(UIPanelID id);
    /// Starts decoding the drawings below these folders, and keeps them, in place of those asked for before. A screen,
    /// or a panel that names what may follow it, asks for these when it is shown.
    static void DecodeAhead(const std::vector<std::string>& folders);
    /// The name of its class and of its layout, such as "UIInit".
    static std::string_view GetPanelNameByID(UIPanelID id);

    Camera* UICamera() const;
    Node* CanvasTransform() const { return canvas; }
    Node* LayerRoot(UIPanelPriorType layer) const;
    /// The screen's size in canvas units: at least 1920 by 1080, in the screen's shape.
    Vec2 CurAdaptedScreenSize() const;
    /// Canvas units in one logical pixel.
    float AdaptedSizeRate() const;
    /// Camera viewports that leave out a notch on the left or on the right.
    static Rect LandScapeLeftRect();
    static Rect LandScapeRightRect();

private:
    void CloseAbove(UIPanelID id);
    void ChangeScreenOrientationHandle(EScreenOrientation orientation);

    std::map<UIPanelID, Ref<UIBase>> panelDict;
    std::vector<UIPanelID> panelStack;
    Ref<Node> cameraNode, canvas;
};

GUIModule& Gui();

}
