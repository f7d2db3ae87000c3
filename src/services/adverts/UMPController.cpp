#include "services/adverts/UMPController.h"

#include "engine/core/Log.h"
#include "engine/sdk/AdvertSdks.h"

namespace confetti {
namespace {

IConsentSdk* Sdk()
{
    return Engine::Find<IConsentSdk>();
}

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
    Sdk()->ShowFormIfRequired(std::bind_front(&UMPController::OnFormDismissed, this));
}

void UMPController::OnFormDismissed(const std::string& error)
{
    if (Failed(error))
        return;
    const bool required = Sdk()->PrivacyOptionsStatus() == IConsentSdk::PrivacyOptions::Required;
    if (std::exchange(privacyOptionRequired, required) != required)
        OnPrivacyOptionRequiredStateChangeEvent(required);
    OnConsentCompleteEvent();
}

void UMPController::ShowPrivacyOptionsForm()
{
    if (Sdk())
        Sdk()->ShowPrivacyOptionsForm(Failed);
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
