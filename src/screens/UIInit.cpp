/*
 * Drops the title into place, reveals the start button and leads on to the map. OnShow starts the
 * drop as a routine, which OnClose stops if the panel goes first. The start button then takes one
 * of two ways: on the first game the story plays, and AfterStory opens the map behind the loading
 * screen, while later games open the map at once. Both ways log the entry.
 */
#include "screens/UIInit.h"

#include "config/Settings.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PlayerManager.h"
#include "framework/startup/UIStartAnim.h"
#include "framework/ui/PointerListeners.h"
#include "screens/Pictures.h"
#include "screens/Places.h"
#include "screens/UILoading.h"
#include "services/AnalyticsModule.h"
#include "services/TamuUtils.h"
#include "services/promotion/CPStartPage.h"

namespace confetti {
namespace {

constexpr LocalizedPicture TitleSpDict{.en = "images/ui/uiinit/Kai_wu_6", .cn = "images/ui/uiinit/Kai_wu_7"};
constexpr LocalizedPicture RateTipDict{.en = "images/ui/uiinit/Rate_4", .cn = "images/ui/uiinit/Rate_3"};
constexpr float TITLE_TARGET_POS_Y = 282.2f;
constexpr float TITLE_ANIM_DURATION = 3;

void OpenMap()
{
    Gui().ShowPanel(UIPanelID::Bigmap);
}

void AfterStory()
{
    UILoading::FakeLoad(OpenMap, {UILoading::MAP_PICTURES});
    AnalyticsModule::LogEnterGameTimes();
}

}

void UIInit::OnInit()
{
    btn_start = GetNode()->Need("btns/btn_start");
    btn_start->SetActive(false);
    OnClick(btn_start, this, &UIInit::BtnStartHandle);

    Node* btn_moreapp = GetNode()->Need("btns/btnmoreapp");
    // With no store page in the settings there is nothing to open, so the button is hidden.
    btn_moreapp->SetActive(!Settings::Get().developerPage.empty());
    OnClick(btn_moreapp, this, [] { TamuUtils::OpenInStore(Settings::Get().developerPage); });
    ShowPicture(btn_moreapp->Need("tip/tip"), RateTipDict.Path());
}

void UIInit::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    dropping = StartRoutine(this, DropTitle());
}

void UIInit::OnClose()
{
    UIBase::OnClose();
    dropping.Stop();
}

Routine UIInit::DropTitle()
{
    Node* title = GetNode()->Need("title");
    ShowPicture(title, TitleSpDict.Path());
    GetNode()->Need<ParticleSystem>("flower")->Play();
    Audio().PlayBgm(GameConfig::GAME_START_BGM_ID, MusicVolume);

    // The routine sleeps here for the whole three-second bounce, which keeps the start button
    // hidden until the title has landed.
    co_await LocalMoveYTo(this, title, TITLE_TARGET_POS_Y, TITLE_ANIM_DURATION).SetEase(Ease::OutBounce);
    btn_start->SetActive(true);
}

void UIInit::BtnStartHandle()
{
    // Starting ends with the map, which destroys this panel, so there is never a second start.
    if (std::exchange(started, true))
        return;

    // The promotion may not be there, so it is looked up with a call that can come back empty.
    if (CPStartPage* promotion = GetNode()->GetInChildren<CPStartPage>())
        promotion->GetNode()->Destroy();
    if (Player().enterGameTimes == 1) {
        Gui().ShowPanel(UIPanelID::StartAnim, UIStartAnim::DStartAnim{AfterStory});
    } else {
        OpenMap();
        AnalyticsModule::LogEnterGameTimes();
    }
}

}
