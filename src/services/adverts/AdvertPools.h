#pragma once

#include "engine/core/Object.h"
#include "engine/sdk/AdvertSdks.h"

namespace confetti {

/// Keeps adverts of one kind loaded, and shows them with the game's sound off. It loads none without a unit id, and
/// neither loads nor shows one while the consent does not allow it.
class AdvertPool : public Object {
public:
    bool HaveLoadedAds() const { return FirstReady() != nullptr; }
    static void ChangeAudioVolume(bool volume);

protected:
    struct Outcome {
        bool opened = false;
        bool rewarded = false;
    };
    /// The lines that a pool logs.
    struct Lines {
        const char *loading, *loadFailed, *loaded, *opened, *closed, *showFailed;
    };

    AdvertPool(AdvertKind kind, std::string unitId, Lines lines) : kind(kind), unitId(std::move(unitId)), lines(lines)
    {
    }

    void Fill(int adCount);
    /// False when no advert is ready. Otherwise `finished` runs once, in the step after the advert closed or failed,
    /// with the sound on again. Either way an empty pool is refilled, for the next time.
    bool TryShow(std::function<void(Outcome)> finished);

private:
    void Refill();
    void Request();
    IAdvert* FirstReady() const;
    void Finish(const IAdvert* advert, std::function<void()> finished);

    AdvertKind kind;
    std::string unitId;
    Lines lines;
    int adsCount = 0;
    int loading = 0;
    std::vector<std::shared_ptr<IAdvert>> adverts;
};

class AdMobInterstitialAds final : public AdvertPool {
public:
    AdMobInterstitialAds();
    static AdMobInterstitialAds& Instance();

    /// Starts the consent step, and the advertising SDK as soon as that allows. Without `isplay` it asks no consent.
    static void InitMobileAds(bool isplay);
    static void InitAdmob(bool isplay);

    void InitInterstitialAds(int adCount) { Fill(adCount); }
    /// Runs `call` exactly once: after the advert, or at once when none is ready.
    void ShowAds(std::function<void()> call);
    /// An interstitial in place of a rewarded advert. `call` hears whether it opened; when none is ready, the network
    /// alert shows instead.
    void ShowAds_FakeReward(std::function<void(bool opened)> call);
    void ShowAds_FakeReward(std::function<void()> call);

private:
    bool isInitMobileAdsSDK = false;
};

class AdMobRewardedAds final : public AdvertPool {
public:
    AdMobRewardedAds();
    static AdMobRewardedAds& Instance();

    void InitRewardAds(int adCount) { Fill(adCount); }
    /// Falls back on an interstitial, and then on the network alert, after which `call` does not run.
    void ShowAds(std::function<void(bool rewarded)> call);
    void ShowAds(std::function<void()> call);
};

/// A callback for a reward's answer, which acts only when the reward was earned.
std::function<void(bool)> OnlyIfRewarded(std::function<void()> call);

}
