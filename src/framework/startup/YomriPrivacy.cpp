/*
 * Lets whoever has already accepted the notice pass, and shows it to others. Show can raise
 * OnPrivacyComplete before it returns, so listeners have to be added first.
 */
#include "framework/startup/YomriPrivacy.h"

#include "engine/core/Log.h"
#include "engine/system/Preferences.h"
#include "framework/Singleton.h"

namespace confetti {

YomriPrivacy* YomriPrivacy::Instance()
{
    return Engine::System<detail::SingletonSlot<YomriPrivacy>>().instance;
}

void YomriPrivacy::Awake()
{
    Engine::System<detail::SingletonSlot<YomriPrivacy>>().instance = this;
}

void YomriPrivacy::Show(bool force)
{
    // With force the notice appears even if the preference is no longer 0.
    if (!force && Preferences::GetInt(AcceptedKey) != 0)
        OnPrivacyComplete();
    else if (auto* privacyDetail = GetNode()->GetInChildren<IPrivacyDetail>())
        privacyDetail->Show();
    else
        Log::Error("{} has no privacy notice", GetNode()->Path());
}

}
