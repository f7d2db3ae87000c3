#pragma once

#include "engine/core/Routine.h"
#include "framework/GameWiring.h"

namespace confetti {

/// Serves the screens' requests for adverts, and keeps the game quiet during the advert that greets a returning player.
class AdsModule final : public IAdsModule {
public:
    static AdsModule& Instance();

    /// Give it to StartRoutine. It runs finishHandle exactly once: after the advert, or in the next step when there is
    /// none. An advert outlasts the routine, so wrap the callback in WhileAlive if its owner may be gone by then.
    static Routine ReqInterstitialAdCoroutine(std::function<void()> finishHandle);
    /// The same for a rewarded advert, except that successAct does not run when there is no advert to show.
    static Routine NewAdCoroutine(std::function<void(bool rewarded)> successAct);
    /// The alert that the network is down, in the game's language.
    static void ShowNetWorkErrorAlert(std::function<void(int)> closehandle = {});
    static void ShowNetWorkErrorAlert(bool chinese, std::function<void(int)> closehandle = {});

    /// The start-up scene's last step. It waits for nothing.
    void InitSplashAdvert();

    void Start() override;
    void OnApplicationFocus(bool focus) override;

private:
    Routine InitSdk();
    Routine SetUp();
    void OnOpenAdComplete();

    /// The advertising SDK has reported that it is initialised.
    bool ifInit = false;
    bool ifEventRegisted = false;
    bool isInBackground = false;
    RoutineHandle delayedMute;
};

}
