#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the game asks of a store's advertising libraries. app/ provides each to the engine, and the game runs without
// any that it does not. All of them answer in Phase::Answers, never inside the call.

namespace confetti {

enum class AdvertKind { Interstitial, Rewarded };

/// A loaded full-screen advert, good for one showing. Letting go of it destroys it.
class IAdvert {
public:
    /// A showing ends with either `closed` or `failed`.
    struct Listener {
        std::function<void()> opened;
        std::function<void(const std::string& type, int amount)> rewarded;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failed;
    };

    virtual ~IAdvert() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(Listener listener) = 0;
};

class IAdvertSdk {
public:
    /// The advert, or null and the reason.
    using Loaded = std::function<void(std::shared_ptr<IAdvert>, const std::string& error)>;

    virtual ~IAdvertSdk() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdvertKind kind, const std::string& unitId, Loaded loaded) = 0;
};

/// Asks for the consent to adverts where the law requires it, and remembers the answer.
class IConsentSdk {
public:
    struct Request {
        bool underAgeOfConsent = false;
        /// These devices are treated as if they were in the European Economic Area.
        std::vector<std::string> testDevices;
    };
    enum class PrivacyOptions { Unknown, NotRequired, Required };
    /// The error is empty on success.
    using Answer = std::function<void(const std::string& error)>;

    virtual ~IConsentSdk() = default;
    virtual void Update(const Request& request, Answer answer) = 0;
    /// The last update found that the form must be answered before adverts that need consent.
    virtual bool IsFormDue() const = 0;
    virtual void ShowFormIfRequired(Answer answer) = 0;
    virtual void ShowPrivacyOptionsForm(Answer answer) = 0;
    virtual PrivacyOptions PrivacyOptionsStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;
};

/// Shows, of its own accord, the advert at the start and the one on a return from the background.
class IAdmobExtClient {
public:
    class Listener {
    public:
        virtual void OnSplashComplete() = 0;
        virtual void OnSplashFailed(const std::string& reason) = 0;
        virtual void OnOpenAdLoaded() = 0;
        virtual void OnOpenAdFailed(const std::string& reason) = 0;
        virtual void OnOpenAdShowed() = 0;
        virtual void OnOpenAdComplete() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~IAdmobExtClient() = default;
    /// The listener lasts for the whole run.
    virtual void Init(Listener& listener) = 0;
    virtual void InitSplash(const std::string& adId) = 0;
    virtual void ShowSplash(float timeoutInSeconds) = 0;
    virtual void CacheOpenAd(const std::string& adId, int count) = 0;
    virtual void ShowOpenAd() = 0;
    /// A yes is a promise of OnOpenAdComplete, once the game is back.
    virtual bool IsAppBackground() = 0;
    virtual void AddTestDevice(const std::string& device) = 0;
};

}
