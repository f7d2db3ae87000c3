/*
 * Forwards calls to the advert plugin's client, which Init looks up, and drops them while there is
 * none. Init also registers this object as the client's listener, which brings the answers back as
 * signals.
 */
#include "services/adverts/AdmobExtension.h"

#include "engine/core/Engine.h"

namespace confetti {

AdmobExtension& AdmobExtension::Instance()
{
    return Engine::System<AdmobExtension>();
}

void AdmobExtension::Init()
{
    client = Engine::Find<IAdmobExtClient>();
    if (client)
        client->Init(*this);
}

bool AdmobExtension::IsInBackground()
{
    // Without a client the answer is false, so AdsModule then schedules no mute when the player
    // returns.
    return client && client->IsAppBackground();
}

void AdmobExtension::InitSplash(const std::string& adId)
{
    if (client)
        client->InitSplash(adId);
}

void AdmobExtension::ShowSplash(float timeoutInSeconds)
{
    if (client)
        client->ShowSplash(timeoutInSeconds);
}

void AdmobExtension::CacheOpenAd(const std::string& adId, int count)
{
    if (client)
        client->CacheOpenAd(adId, count);
}

void AdmobExtension::ShowOpenAd()
{
    if (client)
        client->ShowOpenAd();
}

void AdmobExtension::AddTestDevice(const std::string& device)
{
    if (client)
        client->AddTestDevice(device);
}

}
