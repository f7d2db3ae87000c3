#include "screens/UIInit.h"

#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PlayerManager.h"
#include "framework/startup/UIStartAnim.h"
#include "framework/ui/PointerListeners.h"

namespace confetti {

void UIInit::OnInit()
{
    OnClick(GetNode()->Need("btns/btn_start"), this, &UIInit::OnStartClicked);
}

void UIInit::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    Audio().PlayBgm(GameConfig::GAME_START_BGM_ID, 1);
}

void UIInit::OnStartClicked()
{
    if (Player().enterGameTimes == 1)
        Gui().ShowPanel(UIPanelID::StartAnim, UIStartAnim::DStartAnim{});
}

}
