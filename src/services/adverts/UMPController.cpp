/*
 * Leads the player through the consent to adverts and tells the rest of the game how it stands.
 * Start asks the SDK for an update, OnConsentInfoUpdated shows the form if one is due, and
 * OnFormDismissed raises the events. An error at either step is logged and ends the chain, so the
 * completion event is not raised.
 */
#include "services/adverts/UMPController.h"

#include "engine/core/Log.h"
#include "engine/sdk/AdvertSdks.h"
#include "services/settings/Grownups.h"

namespace confetti {
namespace {

IConsentSdk* Sdk()
{
    return Engine::Find<IConsentSdk>();
}

// Also serves as the privacy form's callback, where only the logging matters.
bool Failed(const std::string& error)
{
    if (!error.empty())
        Log::Warning("consent: {}", error);
    return !error.empty();
}

}

void UMPController::Start(const std::string& deviceId)
{
    if (!Sdk())
        return;
    IConsentSdk::Request request;
    if (!deviceId.empty()) {
        request.testDevices = {deviceId};
        Log::Debug("set debug ump");
    }
    Sdk()->Update(request, std::bind_front(&UMPController::OnConsentInfoUpdated, this));
}

void UMPController::OnConsentInfoUpdated(const std::string& error)
{
    if (Failed(error))
        return;
    Log::Debug("ConsentInfoUpdated!");
    // Used on both branches, because the completion event is raised only from this call's
    // callback, even when no form is due.
    const auto showForm = [this] { Sdk()->ShowFormIfRequired(std::bind_front(&UMPController::OnFormDismissed, this)); };
    // The form is for a grown-up to answer. Left, it stays unanswered for this run, and so do the adverts that need it.
    if (Sdk()->IsFormDue())
        Grownups::Then(showForm);
    else
        showForm();
}

void UMPController::OnFormDismissed(const std::string& error)
{
    if (Failed(error))
        return;
    const bool required = Sdk()->PrivacyOptionsStatus() == IConsentSdk::PrivacyOptions::Required;
    // The event tells of changes only: the flag starts false, so a first answer of required raises
    // it and any other does not.
    if (std::exchange(privacyOptionRequired, required) != required)
        OnPrivacyOptionRequiredStateChangeEvent(required);
    OnConsentCompleteEvent();
}

void UMPController::ShowPrivacyOptionsForm()
{
    if (Sdk())
        Grownups::Then([] {
            // Looked up again, since this runs only after the grown-up's answer.
            if (Sdk())
                Sdk()->ShowPrivacyOptionsForm(Failed);
        });
}

void UMPController::Reset()
{
    if (Sdk())
        Sdk()->Reset();
}

bool UMPController::CanRequestAds()
{
    return Sdk() && Sdk()->CanRequestAds();
}

}
