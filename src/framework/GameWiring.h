#pragma once

#include "framework/IModule.h"
#include "framework/panels/UIBase.h"

#include <functional>
#include <span>

namespace confetti {

class IAdsModule : public IModule {
public:
    virtual void OnApplicationFocus(bool focus) = 0;
};

class IAnalyticsModule : public IModule {
public:
    virtual void FindPuzzleItem(int pieceId) = 0;
    virtual void SetPuzzleItem(int pieceId) = 0;
};

/// What the start-up scene asks of the platform's services, in the order in which it asks. As it stands it is a
/// platform that has none.
class StartupServices {
public:
    virtual ~StartupServices() = default;

    virtual void RequestTracking(std::function<void(bool allowed)> answer) { answer(true); }
    virtual void InitMobileAds(bool /*trackingAllowed*/) {}
    virtual void StartPromotionFeeds() {}
    /// After the logo: sets up the advertising SDK and the splash advert.
    virtual void InitSplashAdvert() {}
};

/// What the framework needs from the folders above it. app/ fills it in before the first step.
struct GameWiring {
    static GameWiring& Instance();

    std::span<const PanelClass> panels;
    /// Each gives its module, making it on the first call. The game runs without one that is not set.
    std::function<IAdsModule&()> adsModule;
    std::function<IAnalyticsModule&()> analyticsModule;
    std::unique_ptr<StartupServices> startup = std::make_unique<StartupServices>();
};

}
