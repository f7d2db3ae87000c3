/*
 * Keeps interstitial and rewarded adverts loaded and reports how each showing ended. TryShow picks
 * a ready advert, mutes the game and collects the advert's events in an Outcome; Finish then drops
 * the advert, restores the sound and calls back. The rewarded pool falls back on the interstitial
 * pool, and then on the network alert. Consent is checked on loading and again on showing.
 */
#include "services/adverts/AdvertPools.h"

#include "config/Settings.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioModule.h"
#include "services/adverts/AdsModule.h"
#include "services/adverts/UMPController.h"
#include "services/promotion/CPNSData.h"

namespace confetti {
namespace {

/// When there is no advert to earn a reward with. It speaks the promotion pages' language, not the game's.
void ShowNoRewardAlert()
{
    AdsModule::ShowNetWorkErrorAlert(CPNSData::Instance().IsZh);
}

}

std::function<void(bool)> OnlyIfRewarded(std::function<void()> call)
{
    // An empty call is allowed here and simply does nothing.
    return [call](bool rewarded) {
        if (rewarded && call)
            call();
    };
}

void AdvertPool::ChangeAudioVolume(bool volume)
{
    Audio().SetMute(!volume);
}

void AdvertPool::Fill(int adCount)
{
    adsCount = adCount;
    Refill();
}

void AdvertPool::Refill()
{
    // Asks for a new batch only when nothing is kept or on its way, so repeated attempts to show
    // do not pile up requests.
    if (adverts.empty() && loading == 0)
        for (int i = 0; i < adsCount; ++i)
            Request();
}

void AdvertPool::Request()
{
    auto* sdk = Engine::Find<IAdvertSdk>();
    // Leaving here does not touch the loading count, so the next Refill tries again.
    if (!sdk || unitId.empty() || !UMPController::CanRequestAds())
        return;
    Log::Debug("{}", lines.loading);
    ++loading;
    sdk->Load(kind, unitId, [this](std::shared_ptr<IAdvert> advert, const std::string& error) {
        // Lowered on failure too, or Refill would wait for good for an advert that is not coming.
        --loading;
        if (!advert || !error.empty())
            return Log::Warning("{} with error : {}", lines.loadFailed, error);
        Log::Debug("{}", lines.loaded);
        adverts.push_back(std::move(advert));
    });
}

IAdvert* AdvertPool::FirstReady() const
{
    // The consent may have been withdrawn since the advert was loaded.
    if (!UMPController::CanRequestAds())
        return nullptr;
    for (const auto& advert : adverts)
        if (advert->CanShow())
            return advert.get();
    return nullptr;
}

bool AdvertPool::TryShow(std::function<void(Outcome)> finished)
{
    Refill();
    IAdvert* advert = FirstReady();
    if (!advert)
        return false;

    ChangeAudioVolume(false);
    // Shared by the listeners, since opening, reward and closing arrive as separate calls. A film
    // watched to its reward ends as opened and rewarded both true; one closed early has only
    // opened true.
    const auto outcome = std::make_shared<Outcome>();
    const auto report = [finished, outcome] { finished(*outcome); };
    IAdvert::Listener listener;
    listener.opened = [this, outcome] {
        outcome->opened = true;
        Log::Debug("{}", lines.opened);
    };
    listener.rewarded = [outcome](const std::string& type, int amount) {
        outcome->rewarded = true;
        Log::Debug("激励视频获得奖励 {}   {}", type, amount);
    };
    listener.closed = [this, advert, report] {
        Log::Debug("{}", lines.closed);
        // The replacement is requested on closing. After a failure none is; the next TryShow asks
        // for a batch if the pool is then empty.
        Request();
        Finish(advert, report);
    };
    listener.failed = [this, advert, report](const std::string& error) {
        Log::Warning("{} with error : {}", lines.showFailed, error);
        Finish(advert, report);
    };
    advert->Show(std::move(listener));
    return true;
}

/// Waits a step, since this is called from inside the advert that it destroys.
void AdvertPool::Finish(const IAdvert* advert, std::function<void()> finished)
{
    After(this, 0, [this, advert, finished] {
        // The pointer is only compared, never followed. The advert goes before the callback runs,
        // so a callback that shows another advert cannot be given the spent one.
        std::erase_if(adverts, [advert](const auto& pooled) { return pooled.get() == advert; });
        ChangeAudioVolume(true);
        finished();
    });
}

AdMobInterstitialAds::AdMobInterstitialAds()
    : AdvertPool(AdvertKind::Interstitial, Settings::Get().interstitialUnitId,
                 {"start load InterstitialAd", "---插屏加载失败", "---插屏加载success", "插屏显示", "---插屏关闭",
                  "---插屏没显示出来"})
{
}

AdMobInterstitialAds& AdMobInterstitialAds::Instance()
{
    return Engine::System<AdMobInterstitialAds>();
}

void AdMobInterstitialAds::InitMobileAds(bool isplay)
{
    UMPController& consent = UMPController::Instance();
    // Added before Start, so that a consent completed quickly is still heard.
    consent.OnConsentCompleteEvent.Add(&Instance(), [isplay] { InitAdmob(isplay); });
    if (isplay)
        consent.Start("");
    // The consent of an earlier run may be enough.
    InitAdmob(isplay);
}

void AdMobInterstitialAds::InitAdmob(bool isplay)
{
    auto* sdk = Engine::Find<IAdvertSdk>();
    // The flag lets the SDK be initialised once, although InitAdmob can be reached both directly
    // and through the consent event.
    if (!sdk || Instance().isInitMobileAdsSDK || (isplay && !UMPController::CanRequestAds()))
        return;
    Instance().isInitMobileAdsSDK = true;
    sdk->Initialize([] {});
}

void AdMobInterstitialAds::ShowAds(std::function<void()> call)
{
    // Exactly one of the two paths runs call, which must not be empty because it is not checked.
    if (!TryShow([call](Outcome) { call(); }))
        call();
}

void AdMobInterstitialAds::ShowAds_FakeReward(std::function<void(bool)> call)
{
    // An advert that was ready but failed to open gives call a false, without the alert.
    if (!TryShow([call](Outcome outcome) { call(outcome.opened); }))
        ShowNoRewardAlert();
}

void AdMobInterstitialAds::ShowAds_FakeReward(std::function<void()> call)
{
    // The wrapped callback takes a bool and so selects the overload above; this is no recursion.
    ShowAds_FakeReward(OnlyIfRewarded(std::move(call)));
}

AdMobRewardedAds::AdMobRewardedAds()
    : AdvertPool(AdvertKind::Rewarded, Settings::Get().rewardedUnitId,
                 {"start load RewardedAd", "激励视频加载失败", "激励视频加载成功", "激励视频显示", "激励视频关闭",
                  "激励视频没显示出来"})
{
}

AdMobRewardedAds& AdMobRewardedAds::Instance()
{
    return Engine::System<AdMobRewardedAds>();
}

void AdMobRewardedAds::ShowAds(std::function<void(bool)> call)
{
    if (TryShow([call](Outcome outcome) { call(outcome.rewarded); }))
        return;
    // The lambda takes no argument, which selects the overload that acts only if the interstitial
    // opened. On this path call therefore hears true or nothing at all.
    if (AdMobInterstitialAds& interstitials = AdMobInterstitialAds::Instance(); interstitials.HaveLoadedAds())
        interstitials.ShowAds_FakeReward([call] { call(true); });
    else
        ShowNoRewardAlert();
}

void AdMobRewardedAds::ShowAds(std::function<void()> call)
{
    ShowAds(OnlyIfRewarded(std::move(call)));
}

}
