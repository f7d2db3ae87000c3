/*
 * Joins the framework to the game's own classes, panels and modules, then asks for the first
 * scene. Boot registers the component and behaviour classes and fills the shared GameWiring before
 * it loads anything, since the scene builders create the nodes that depend on them. World gets the
 * two builders under their scene names, and PlatformStartup passes the start-up requests on to the
 * tracking, advert and promotion code.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "app/Panels.h"
#include "app/classes/Classes.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameCore.h"
#include "framework/GameWiring.h"
#include "framework/panels/GUIModule.h"
#include "framework/panels/UIRoot.h"
#include "framework/startup/GameReady.h"
#include "framework/timing/KelvoHelper.h"
#include "framework/timing/WaitHandle.h"
#include "services/AnalyticsModule.h"
#include "services/TamuUser.h"
#include "services/adverts/AdsModule.h"
#include "services/adverts/AdvertPools.h"
#include "services/promotion/Feeds.h"
#include "services/promotion/LocalFileManager.h"

namespace confetti {
namespace {

constexpr const char* StartupSceneName = "Startup";

class PlatformStartup final : public StartupServices {
    void RequestTracking(std::function<void(bool)> answer) override { ATT::OnReady(answer); }
    void InitMobileAds(bool trackingAllowed) override { AdMobInterstitialAds::InitMobileAds(trackingAllowed); }
    // The confetti:: is needed: inside the class the bare name finds this method, which would then
    // call itself without end.
    void StartPromotionFeeds() override { confetti::StartPromotionFeeds(); }
    void InitSplashAdvert() override { AdsModule::Instance().InitSplashAdvert(); }
};

void BuildStartupScene()
{
    Node* layout = Instantiate("ui/startup/startup", CreateUIRoot());
    // The title follows the logo.
    GUIModule::DecodeAhead({"ui/uiinit", "ui/cast", "ui/settings"});
    layout->GetOrAdd<RectTransform>()->Stretch();
    auto* logo = layout->Need("logo")->Add<NorvaleAnim>();

    Node* sequence = Node::Create("GameReady");
    auto* lastStep = sequence->Add<GameStartAnim>();
    // Switched off straight away, so that it is already disabled when GameReady receives it along
    // with the logo.
    lastStep->SetEnabled(false);
    sequence->Add<GameReady>(logo, lastStep);

    TamuUser::DoInit();
    FufaFMKUtils::Init();
}

void BuildMainScene()
{
    CreateUIRoot();
    Node::Create("GameCore")->Add<GameCore>();
}

}

void Boot()
{
    Prefab::AddClasses(GameComponents());
    AddBehaviourClasses();
    GameWiring& wiring = GameWiring::Instance();
    wiring.panels = PanelClasses();
    // Stores the function itself without calling it, so this line does not make the module; the
    // next one works alike.
    wiring.adsModule = AdsModule::Instance;
    wiring.analyticsModule = AnalyticsModule::Instance;
    wiring.startup = std::make_unique<PlatformStartup>();

    // Made now, so that their place in the step does not depend on who needs them first.
    KelvoHelper::Instance();
    WaitHandle::Instance();

    World& world = World::Get();
    world.DefineScene(StartupSceneName, BuildStartupScene);
    world.DefineScene(MainSceneName, BuildMainScene);
    world.LoadScene(StartupSceneName);
}

}
