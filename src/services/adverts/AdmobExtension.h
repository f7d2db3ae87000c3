/*
 * Turns the callbacks of the advert plugin's listener interface into signals, so that several
 * parts of the game can hear them without knowing the plugin. Requests go out through the client
 * pointer, and answers come back through the private overrides, each of which raises one signal.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/sdk/AdvertSdks.h"

namespace confetti {

/// The game's side of the plugin that shows the splash and app-open adverts. Before Init, and without a plugin, its
/// operations do nothing.
class AdmobExtension final : private IAdmobExtClient::Listener {
public:
    static AdmobExtension& Instance();

    void Init();
    void InitSplash(const std::string& adId);
    void ShowSplash(float timeoutInSeconds);
    void CacheOpenAd(const std::string& adId, int count);
    void ShowOpenAd();
    bool IsInBackground();
    void AddTestDevice(const std::string& device);

    // Handlers can be added before Init, as AdsModule does, so that an early answer is not missed.
    Signal<> SplashCompleteCallback;
    Signal<const std::string&> SplashFailedCallback;
    Signal<> OpenAdLoadedCallback;
    Signal<const std::string&> OpenAdFailedCallback;
    Signal<> OpenAdShowedCallback;
    Signal<> OpenAdCompleteCallback;

private:
    void OnSplashComplete() override { SplashCompleteCallback(); }
    void OnSplashFailed(const std::string& reason) override { SplashFailedCallback(reason); }
    void OnOpenAdLoaded() override { OpenAdLoadedCallback(); }
    void OnOpenAdFailed(const std::string& reason) override { OpenAdFailedCallback(reason); }
    void OnOpenAdShowed() override { OpenAdShowedCallback(); }
    void OnOpenAdComplete() override { OpenAdCompleteCallback(); }

    // Stays null until Init finds a plugin, so each use has to check it first.
    IAdmobExtClient* client = nullptr;
};

}
