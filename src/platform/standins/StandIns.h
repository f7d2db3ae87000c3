#pragma once

#include "engine/sdk/AdvertSdks.h"
#include "engine/sdk/NativePlugins.h"

#include <set>
#include <string>

// A desktop has none of a store's SDKs. These stand in for them, open no connection, and always answer.

namespace confetti {

/// Gives the engine a stand-in for every SDK and plugin; for the analytics, only if there is a file to write.
void ProvideStandIns(const std::string& analyticsFile, bool consentRequired, std::function<bool()> isMinimised);

/// Its adverts are a plain card with a close button.
class StandInAdverts final : public IAdvertSdk {
public:
    void Initialize(std::function<void()> done) override;
    void Load(AdvertKind kind, const std::string& unitId, Loaded loaded) override;

    /// Set one to make that step fail.
    std::string loadError, showError;
    int initializations = 0, loads = 0;
};

/// By default no form is ever due, and adverts are allowed once the consent is up to date. Where consent is required,
/// its form is due at the first update of every run, and adverts wait for a yes on it or on the privacy options.
class StandInConsent final : public IConsentSdk {
public:
    explicit StandInConsent(bool required = false)
        : privacyOptions(required ? PrivacyOptions::Required : PrivacyOptions::NotRequired), formDue(required)
    {
    }

    void Update(const Request& request, Answer answer) override;
    bool IsFormDue() const override { return known && formDue; }
    void ShowFormIfRequired(Answer answer) override;
    void ShowPrivacyOptionsForm(Answer answer) override;
    PrivacyOptions PrivacyOptionsStatus() const override { return known ? privacyOptions : PrivacyOptions::Unknown; }
    bool CanRequestAds() const override { return known && !formDue && !refused; }
    void Reset() override { known = false; }

    std::string updateError, formError;
    bool refused = false;
    PrivacyOptions privacyOptions;

private:
    void ShowForm(Answer answer);

    bool known = false;
    bool formDue;
};

/// Shows nothing, and completes as soon as the window is back.
class StandInAppOpen final : public IAdmobExtClient {
public:
    explicit StandInAppOpen(std::function<bool()> isMinimised) : isMinimised(std::move(isMinimised)) {}

    void Init(Listener& newListener) override;
    void InitSplash(const std::string&) override {}
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string& adId, int count) override;
    void ShowOpenAd() override;
    bool IsAppBackground() override;
    void AddTestDevice(const std::string&) override {}

    std::string error;
    /// How long its app-open advert lasts.
    float seconds = 0;

private:
    std::function<bool()> isMinimised;
    Listener* listener = nullptr;
    bool owesCompletion = false;
};

/// Appends one JSON line for each event. It is unavailable when the file cannot be written. It keeps the newest lines
/// only: the file and one older one, each of at most LargestFile bytes. Each fault is said once.
class StandInAnalytics final : public IAnalyticsSdk {
public:
    /// Some hours of busy play.
    static constexpr std::size_t LargestFile = 1 << 20;

    explicit StandInAnalytics(std::string file) : file(std::move(file)) {}

    void CheckDependencies(std::function<void(int)> answer) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    std::string file;
    std::set<std::string> said;
};

/// A store that never shows its prompt.
class StandInReview final : public IReviewService {
public:
    void RequestReviewFlow(Requested requested) override;
    void LaunchReviewFlow(const std::string& reviewInfo, Launched launched) override;

    std::string requestError, launchError;
    int launches = 0;
};

}
