#include "engine/animation/VideoPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/AssetbundleModule.h"
#include "framework/GameConfig.h"
#include "framework/GameWiring.h"
#include "framework/audio/Sounds.h"
#include "framework/panels/GUIModule.h"
#include "framework/startup/UIStartAnim.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::ElementsAre;

class StartupTest : public GameTest {
protected:
    void SetUp() override { Reboot(); }

    /// Whether or not it shows.
    static VideoPlayer& Logo()
    {
        return *World::Get().FindWithTag(GameConfig::UICANVAS_TAG)->GetInChildren<VideoPlayer>();
    }
};

TEST_F(StartupTest, TheLogoPlaysBrieflyAndTheTitleFollows)
{
    Wait(0.6f);
    EXPECT_FALSE(Logo().IsPlaying());
    Wait(0.2f);
    EXPECT_TRUE(Logo().IsPlaying());
    const float length = Logo().Length();
    EXPECT_LT(length, 3);

    RunToTitle();
    EXPECT_NEAR(Time::Now(), 0.7 + length, 0.2);
}

TEST_F(StartupTest, ATapSkipsTheLogo)
{
    Wait(0.8f);
    Tap({100, 1000});
    RunToTitle();
    EXPECT_LT(Time::Now(), 1);
}

TEST_F(StartupTest, ALogoThatCannotBePreparedCountsAsOver)
{
    Step();
    Logo().SetClip("no/such/film");
    RunToTitle();
    EXPECT_LT(Time::Now(), 1);
}

struct Services : StartupServices, IAdsModule {
    explicit Services(std::vector<std::string>& calls) : calls(calls) {}

    void RequestTracking(std::function<void(bool)> callback) override { answer = std::move(callback); }
    void InitMobileAds(bool) override { calls.emplace_back("consent"); }
    void StartPromotionFeeds() override { calls.emplace_back("feeds"); }
    void InitSplashAdvert() override { calls.emplace_back("splash"); }
    void Start() override { calls.emplace_back(Assets().ifAssetBundleLoaded ? "ads" : "ads before the tables"); }
    void OnApplicationFocus(bool) override { calls.emplace_back("focus"); }

    std::vector<std::string>& calls;
    std::function<void(bool)> answer;
};

TEST_F(StartupTest, TheServicesAreCalledInOrderOnceTrackingIsAnswered)
{
    std::vector<std::string> calls;
    auto* services = new Services(calls);
    GameWiring::Instance().startup.reset(services);
    GameWiring::Instance().adsModule = [services]() -> IAdsModule& { return *services; };
    Wait(5);
    EXPECT_THAT(calls, ElementsAre());

    services->answer(true);
    RunToTitle();
    engine.SetFocus(false);
    EXPECT_THAT(calls, ElementsAre("consent", "feeds", "splash", "ads", "focus"));
}

TEST_F(StartupTest, TheStoryIsToldOnceAndClosesItself)
{
    RunToTitle();
    int ends = 0;
    const Ref<UIBase> story = Gui().ShowPanel(UIPanelID::StartAnim, UIStartAnim::DStartAnim{[&] { ++ends; }});
    Wait(3);
    EXPECT_EQ(ends, 0);
    WaitUntil([&] { return !story; });
    Wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(TakeSounds(), ElementsAre(Sound::StoryTune, Sound::StoryCloses));
    EXPECT_EQ(Gui().CurShowPanelID(), UIPanelID::Init);
}

}
}
