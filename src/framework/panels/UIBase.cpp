/*
 * Moves a panel between its shown and hidden position and scale, and passes its own request to
 * close on to GUIModule.
 */
#include "framework/panels/UIBase.h"

#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"
#include "framework/panels/GUIModule.h"

namespace confetti {

RectTransform* UIBase::RTransform() const
{
    return GetNode()->GetOrAdd<RectTransform>();
}

void UIBase::OnShow(const std::any&)
{
    RTransform()->SetAnchoredPosition(GameConfig::ShowUIPanelPos);
    GetNode()->SetLocalScale(GameConfig::ShowUIPanelScale);
}

void UIBase::OnClose()
{
    RTransform()->SetAnchoredPosition(GameConfig::HideUIPanelPos);
    GetNode()->SetLocalScale(GameConfig::HideUIPanelScale);
}

void UIBase::Close(EUIpanelCloseType closeType)
{
    // OnClose and OnDispose can run inside this call, so a panel should do its last work before
    // it.
    Gui().ClosePanel(windowID, closeType);
}

}
