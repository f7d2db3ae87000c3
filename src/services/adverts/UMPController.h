#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/Singleton.h"

#include <string>

namespace confetti {

/// The consent to adverts. Without a consent SDK there is none, and so there are no adverts.
class UMPController final : public Singleton<UMPController> {
public:
    /// Brings the consent up to date, with the SDK's form behind the grown-ups' sum if one is due. An error ends it for
    /// this run.
    void Start(const std::string& deviceId);
    /// Behind the grown-ups' sum.
    void ShowPrivacyOptionsForm();
    /// Forgets the stored consent.
    void Reset();

    /// Whether the player must be offered a way to the privacy options.
    bool PrivacyOptionRequired() const { return privacyOptionRequired; }

    static bool CanRequestAds();
    /// Waits until it is so, which may be never.
    static Routine AdsAllowed() { return Until(CanRequestAds); }

    Signal<bool> OnPrivacyOptionRequiredStateChangeEvent;
    Signal<> OnConsentCompleteEvent;

private:
    void OnConsentInfoUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);

    bool privacyOptionRequired = false;
};

}
