/*
 * Forwards account, privacy and event calls to one client, which DoInit finds and binds and the
 * other functions share. Each call tests for it first, so without a client the call does nothing.
 */
#include "services/TamuUser.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/sdk/NativePlugins.h"
#include "engine/ui/Button.h"
#include "services/settings/Grownups.h"

namespace confetti {
namespace TamuUser {
namespace {

struct Binding {
    ITamuUserClient* client = nullptr;
};

// Returns a reference to the pointer, so that DoInit can set it through the same function that the
// others read it with.
ITamuUserClient*& Client()
{
    return Engine::System<Binding>().client;
}

}

void DoInit()
{
    // A second call does not bind again. If no client was found the pointer stays null, and a
    // later call looks once more.
    if (Client())
        return;
    Client() = Engine::Find<ITamuUserClient>();
    if (Client())
        Client()->Bind();
}

void ShowUC()
{
    if (Client())
        Client()->ShowUC();
}

void ShowPrivacy()
{
    if (Client())
        Client()->ShowPrivacy();
}

void ShowProtocol()
{
    if (Client())
        Client()->ShowProtocol();
}

void ShowParentVerify(std::function<void()> callback)
{
    // The game's own gate, the same as before every other way out.
    Grownups::Then(std::move(callback));
}

bool IsLogined()
{
    // Without a client the player counts as not logged in.
    return Client() && Client()->IsLogined();
}

void ShowFirstParentSetting()
{
    if (Client())
        Client()->ShowFirstParentSetting();
}

void ShowPrivacyAtFirst(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

void LogEvent(const std::string& evtName)
{
    if (Client())
        Client()->LogEvent(evtName, {});
}

void LogEvent(const std::string& evtName, const std::string& propertyName, AnalyticsParameter::Value propertyValue)
{
    if (Client())
        Client()->LogEvent(evtName, {{propertyName, std::move(propertyValue)}});
}

}

void TamuUCBtn::Start()
{
    GetNode()->GetOrAdd<Button>()->Clicked.Add(this, TamuUser::ShowUC);
}

void ATT::OnReady(const std::function<void(bool)>& completeAction)
{
    // Reports permission as given, before OnReady returns.
    if (completeAction)
        completeAction(true);
}

}
