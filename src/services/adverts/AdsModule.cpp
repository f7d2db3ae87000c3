/*
 * Passes the screens' advert requests to the pools, and mutes the game around the advert that
 * greets a returning player. InitSplashAdvert starts the extension and, once consent is there, the
 * SDK; Start hooks up the events and fills the pools. For the mute, OnApplicationFocus notes how
 * the game was left and schedules it on return, and OnOpenAdComplete lifts it.
 */
#include "services/adverts/AdsModule.h"

#include "engine/core/Log.h"
#include "framework/GameCore.h"
#include "services/MyAlert.h"
#include "services/adverts/AdmobExtension.h"
#include "services/adverts/AdvertPools.h"
#include "services/adverts/UMPController.h"

namespace confetti {
namespace {

constexpr int INTERSTITIAL_ADPOOL_NUMBER = 1;
constexpr int REWARD_ADPOOL_NUMBER = 1;
constexpr float OpenAdMuteDelay = 0.2f;

}

AdsModule& AdsModule::Instance()
{
    return Engine::System<AdsModule>();
}

Routine AdsModule::ReqInterstitialAdCoroutine(std::function<void()> finishHandle)
{
    // The pool may answer at once when no advert is ready; the wait puts that answer in a later
    // step than the request.
    co_await NextFrame();
    AdMobInterstitialAds::Instance().ShowAds(std::move(finishHandle));
}

Routine AdsModule::NewAdCoroutine(std::function<void(bool)> successAct)
{
    co_await NextFrame();
    AdMobRewardedAds::Instance().ShowAds(std::move(successAct));
}

void AdsModule::ShowNetWorkErrorAlert(std::function<void(int)> closehandle)
{
    ShowNetWorkErrorAlert(GameCore::LanguageKey() == "cn", std::move(closehandle));
}

void AdsModule::ShowNetWorkErrorAlert(bool chinese, std::function<void(int)> closehandle)
{
    if (chinese)
        MyAlert::ShowAlertDialog({"网络异常", "啊哦！网络不太好，稍等再试试吧！", "确定"}, std::move(closehandle));
    else
        MyAlert::ShowAlertDialog({"Connect Error", "Ah-oh! The network is not connected. Please try again!", "OK"},
                                 std::move(closehandle));
}

void AdsModule::InitSplashAdvert()
{
    // InitSdk may wait for consent without end, so it runs as a routine of its own and the lines
    // below do not depend on it.
    StartRoutine(this, InitSdk());
    AdmobExtension& extension = AdmobExtension::Instance();
    extension.SplashCompleteCallback.Add(this, [] { Log::Debug("Splash Complete"); });
    extension.Init();
}

Routine AdsModule::InitSdk()
{
    co_await UMPController::AdsAllowed();
    if (auto* sdk = Engine::Find<IAdvertSdk>())
        sdk->Initialize([this] { ifInit = true; });
}

void AdsModule::Start()
{
    StartRoutine(this, SetUp());
}

Routine AdsModule::SetUp()
{
    if (!ifInit)
        co_await NextFrame();
    // Registered ahead of the wait for consent, which may never end, so that the handler and the
    // flag are in place in any case.
    AdmobExtension::Instance().OpenAdCompleteCallback.Add(this, &AdsModule::OnOpenAdComplete);
    ifEventRegisted = true;

    co_await UMPController::AdsAllowed();
    // The pools are filled only now, because a request made without consent is dropped.
    AdMobRewardedAds::Instance().InitRewardAds(REWARD_ADPOOL_NUMBER);
    AdMobInterstitialAds::Instance().InitInterstitialAds(INTERSTITIAL_ADPOOL_NUMBER);
}

void AdsModule::OnApplicationFocus(bool focus)
{
    if (!focus) {
        // Asked while the game is being left; the answer is kept for the moment when focus
        // returns.
        isInBackground = AdmobExtension::Instance().IsInBackground();
    } else if (isInBackground && ifEventRegisted) {
        isInBackground = false;
        // Without consent there is no advert to be quiet for, whatever the extension said when the game left.
        if (!UMPController::CanRequestAds())
            return;
        Log::Debug("try to show open ad");
        // A mute still pending from an earlier return is replaced, so at most one is waiting.
        delayedMute.Stop();
        delayedMute = After(this, OpenAdMuteDelay, [] {
            Audio().SetMute(true);
            Log::Debug("显示open ad");
        });
    }
}

void AdsModule::OnOpenAdComplete()
{
    Log::Debug("显示open ad complete");
    // A mute that is still to come would never be lifted.
    isInBackground = false;
    delayedMute.Stop();
    Audio().SetMute(false);
}

}
