/*
 * Plays a film about one of two promoted games and rewards the player who lets the countdown end.
 * The countdown drives the page: each step updates the skip label and keeps pace with the film,
 * and its end opens the finished panel and earns the reward. Skipping early leads to a hint that
 * pauses both film and countdown. All ways out meet in CloseAd, which resets the page, chooses the
 * next game and answers the caller.
 */
#include "services/adverts/InsideRewardAd.h"

#include "config/Settings.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Overlay.h"
#include "services/AnalyticsModule.h"
#include "services/TamuUtils.h"
#include "services/adverts/AdvertPools.h"

#include <cmath>

namespace confetti {
namespace {

// How long the countdown runs on after the film's end.
constexpr float extraSecond = 1;
constexpr float UnskippableSeconds = 5;

}

InsideRewardAd::InsideRewardAd()
    : page(OpenOverlay("ui/house-advert/InsideRewardAd")), adPanel(page->Need("ad_panel")),
      skipHintPanel(page->Need("skipHint_panel")), finishedPanel(page->Need("finished_panel")),
      skipBtn(adPanel->Need("skipBtn")), video(adPanel->Need<VideoPlayer>("video"))
{
    const auto bind = [this](Node* button, void (InsideRewardAd::*handler)()) {
        button->Need<Button>()->Clicked.Add(this, handler);
    };
    bind(skipBtn, &InsideRewardAd::CloseBtnClick);
    bind(adPanel->Need("card/downloadBtn"), &InsideRewardAd::OpenMarket);
    bind(skipHintPanel->Need("giveup"), &InsideRewardAd::CloseAd);
    bind(skipHintPanel->Need("continue"), &InsideRewardAd::CloseSkipHint);
    bind(finishedPanel->Need("downloadBtn"), &InsideRewardAd::OpenMarket);
    bind(finishedPanel->Need("closeBtn"), &InsideRewardAd::CloseAd);
    cd.onSetTextValue.Add(this, &InsideRewardAd::CdStep);
    cd.onCDFin.Add(this, &InsideRewardAd::ShowFinishedPanel);
    // Chosen before anyone asks, so that the film can be prepared ahead of the first showing.
    ChooseGame();
}

void InsideRewardAd::ChooseGame()
{
    const Settings& set = Settings::Get();
    const PromotedGame games[] = {
        {set.firstGameTitle, set.firstGameIntro, set.firstGameVideo, set.firstGameIcon, set.firstGameLink,
         AnalyticsModule::InnerAdClickTimes},
        {set.secondGameTitle, set.secondGameIntro, set.secondGameVideo, set.secondGameIcon, set.secondGameLink,
         AnalyticsModule::InnerAdClickTimes1},
    };
    // The pick is copied into the member, because the array ends with this function while
    // OpenMarket still needs the link and the counter.
    game = Random::Pick(games);

    video->SetClip(game.video);
    video->Prepare();
    const SpritePtr icon = Resources::Load<Sprite>(game.icon);
    adPanel->Need<Image>("card/icon1")->SetSprite(icon);
    finishedPanel->Need<Image>("icon")->SetSprite(icon);
    for (Node* card : {adPanel->Need("card"), finishedPanel.Get()}) {
        card->Need<Text>("gameName")->text = game.title;
        card->Need<Text>("gameIntro")->text = game.intro;
    }
}

void InsideRewardAd::ShowAds(std::function<void(bool)> callback)
{
    Log::Debug("开始播放内置广告");
    AnalyticsModule::LogEvent("播内置广告的次数");
    onReward = std::move(callback);
    AdvertPool::ChangeAudioVolume(false);
    adPanel->SetActive(true);
    video->Play();
    // Rounded up to whole seconds: a film of 14.2 seconds gives 15.2, and so a countdown of 16.
    cd.StartCD(std::ceil(video->Length() + extraSecond));
}

void InsideRewardAd::ShowAds(std::function<void()> callback)
{
    ShowAds(OnlyIfRewarded(std::move(callback)));
}

void InsideRewardAd::CdStep(float timeLeft)
{
    // The countdown does not run ahead of a film that stalls.
    const float remaining = video->Length() - video->Position();
    // With a 30-second film stalled at 5, 25 seconds remain; if the countdown already says 20,
    // then 25 is more than 19 and it is set back to 26. In step, the two sides are about equal and
    // nothing changes. In the film's last second the countdown is left to run out.
    if (remaining > extraSecond && remaining > timeLeft - extraSecond)
        cd.SetLeftCD(std::trunc(remaining + extraSecond));

    // For a 30-second film this holds once the countdown is below 25, about six seconds after its
    // start at 31.
    const bool skippable = timeLeft < video->Length() - UnskippableSeconds;
    // Once earned, the right to skip stays, even if the countdown is set back; the label follows
    // the current step alone.
    canSkip = canSkip || skippable;
    skipBtn->Need<Text>("Text")->text = fmt::format("{}{}", static_cast<int>(timeLeft), skippable ? "s/跳过" : "s");
}

void InsideRewardAd::ShowFinishedPanel()
{
    canReward = true;
    finishedPanel->SetActive(true);
    skipBtn->SetActive(false);
}

void InsideRewardAd::CloseBtnClick()
{
    // Until the film may be skipped, and again once the reward is earned, a press does nothing.
    if (!canSkip || canReward)
        return;
    skipHintPanel->SetActive(true);
    // Countdown and film stop together and resume together in CloseSkipHint, so they stay in step.
    cd.PauseCD(true);
    video->Pause();
}

void InsideRewardAd::CloseSkipHint()
{
    skipHintPanel->SetActive(false);
    cd.PauseCD(false);
    video->Play();
}

void InsideRewardAd::OpenMarket()
{
    TamuUtils::OpenInStore(game.link);
    // The tap is counted here, without waiting to hear whether the store was opened.
    game.countClick();
}

void InsideRewardAd::CloseAd()
{
    for (Node* panel : {adPanel.Get(), skipHintPanel.Get(), finishedPanel.Get()})
        panel->SetActive(false);
    skipBtn->SetActive(true);
    video->Stop();
    cd.StopCD();
    // The film for the next showing is prepared now, while nobody waits for it.
    ChooseGame();
    AnalyticsModule::InnerAdCloseTimes();
    AdvertPool::ChangeAudioVolume(true);

    // Last, since the caller may open the advert again.
    canSkip = false;
    // True only if the countdown had ended; giving up from the hint answers false.
    const bool rewarded = std::exchange(canReward, false);
    if (const auto answer = std::exchange(onReward, nullptr))
        answer(rewarded);
}

}
