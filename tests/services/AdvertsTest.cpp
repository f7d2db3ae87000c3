#include "StandInTest.h"
#include "config/DataManager.h"
#include "engine/ui/Graphic.h"
#include "framework/GameCore.h"
#include "framework/audio/AudioModule.h"
#include "services/adverts/AdsModule.h"
#include "services/adverts/AdvertPools.h"
#include "services/adverts/InsideRewardAd.h"
#include "services/adverts/UMPController.h"

namespace confetti {
namespace {

class AdvertsTest : public StandInTest {
protected:
    void SetUp() override
    {
        // The base goes first, so that the unit id is written over the settings it leaves. The
        // count is cleared here because SetUp can run several times in one test; the list of
        // rewards is not, so a test that repeats SetUp must empty it itself.
        StandInTest::SetUp();
        EditSettings().interstitialUnitId = "between-screens";
        finishes = 0;
    }

    void Start()
    {
        RunToTitle();
        Step(3);
    }

    void RequestInterstitial()
    {
        StartRoutine(&engine, AdsModule::ReqInterstitialAdCoroutine([this] {
            // The sound is checked inside the callback, so it must be back on by the time the game
            // is told to go on, not merely soon after.
            EXPECT_FALSE(Audio().Mute());
            ++finishes;
        }));
    }

    void RequestReward()
    {
        // Each answer is kept with its value. An empty list therefore means that no answer came at
        // all, which is not the same as a false.
        StartRoutine(&engine, AdsModule::NewAdCoroutine([this](bool rewarded) { rewards.push_back(rewarded); }));
    }

    void LeaveAndReturn(bool minimise)
    {
        // The flag is up for the one step without focus and down again before the focus returns.
        // With false the window only loses its focus, and the game must not treat that as having
        // been away.
        minimised = minimise;
        engine.SetFocus(false);
        Step();
        minimised = false;
        engine.SetFocus(true);
    }

    /// As where the law asks for the consent to adverts.
    static void RequireConsent() { Consent() = StandInConsent(true); }
    static StandInAppOpen& AppOpen() { return dynamic_cast<StandInAppOpen&>(*Engine::Find<IAdmobExtClient>()); }

    int finishes = 0;
    std::vector<bool> rewards;
};

TEST_F(AdvertsTest, AnInterstitialMutesTheGameUntilItIsClosedAndIsReplaced)
{
    Start();
    for (int shown = 0; shown < 2; ++shown) {
        RequestInterstitial();
        Wait(1);
        EXPECT_TRUE(Audio().Mute());
        EXPECT_EQ(finishes, shown);
        Press("AdvertCard/close");
        EXPECT_EQ(finishes, shown + 1);
        EXPECT_FALSE(Shown("AdvertCard"));
    }
    // One load at the start and one replacement for each of the two adverts shown: 1 + 2 = 3.
    EXPECT_EQ(Adverts().loads, 3);
}

TEST_F(AdvertsTest, WhateverGoesWrongEveryRequestFinishesOnceWithTheSoundOn)
{
    const struct {
        const char* trouble;
        void (*arrange)();
        bool initialises, loads;
    } cases[] = {
        {"no unit id", [] { EditSettings() = {}; }, true, false},
        {"fails to load", [] { Adverts().loadError = "no fill"; }, true, true},
        {"fails to show", [] { Adverts().showError = "expired"; }, true, true},
        {"consent refused", [] { Consent().refused = true; }, false, false},
        {"consent unknown", [] { Consent().updateError = "offline"; }, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.trouble);
        SetUp();
        test.arrange();
        Start();
        // Four requests in a row show that a failure does not block the ones after it. Each must
        // finish later than the call itself but within 0.2 s, and exactly once.
        for (int request = 0; request < 4; ++request) {
            RequestInterstitial();
            EXPECT_EQ(finishes, request);
            Wait(0.2f);
            EXPECT_EQ(finishes, request + 1);
            EXPECT_FALSE(Audio().Mute());
        }
        EXPECT_FALSE(Shown("AdvertCard"));
        EXPECT_EQ(Adverts().initializations > 0, test.initialises);
        EXPECT_EQ(Adverts().loads > 0, test.loads);
    }
}

TEST_F(AdvertsTest, AFailedLoadIsTriedAgainByTheNextRequest)
{
    Adverts().loadError = "no fill";
    Start();
    // The load at the start has failed by now. The first request finds nothing to show and
    // finishes, but sets off another load, and the second request shows what that one brought.
    Adverts().loadError.clear();
    RequestInterstitial();
    Wait(0.2f);
    EXPECT_EQ(finishes, 1);
    RequestInterstitial();
    Wait(0.2f);
    EXPECT_TRUE(Shown("AdvertCard"));
}

TEST_F(AdvertsTest, WhereConsentIsRequiredAdvertsWaitForAYesOnItsFormAtStartOrLater)
{
    for (const bool yesAtStart : {true, false}) {
        SCOPED_TRACE(yesAtStart ? "yes at start" : "yes later");
        SetUp();
        RequireConsent();
        Start();
        EXPECT_EQ(Adverts().loads, 0);
        // The gate stands in front of the consent form, so it has to be passed before a button of
        // the form can be pressed, at the start and again when the form is reopened.
        PassGate();
        Press(yesAtStart ? "ConsentForm/yes" : "ConsentForm/no");
        EXPECT_TRUE(UMPController::Instance().PrivacyOptionRequired());
        if (!yesAtStart) {
            Wait(1);
            EXPECT_EQ(Adverts().initializations, 0);
            EXPECT_EQ(Adverts().loads, 0);
            UMPController::Instance().ShowPrivacyOptionsForm();
            PassGate();
            Press("ConsentForm/yes");
        }
        EXPECT_GT(Adverts().initializations, 0);
        EXPECT_EQ(Adverts().loads, 1);
    }
}

TEST_F(AdvertsTest, WhereConsentIsRequiredOnlyAGrownUpReachesItsFormAndLeftUnansweredNoAdvertShows)
{
    // The counterpart without a duty to ask: no gate appears and the network is initialised
    // straight away.
    Start();
    EXPECT_FALSE(Shown("gate"));
    EXPECT_GT(Adverts().initializations, 0);

    SetUp();
    RequireConsent();
    Start();
    EXPECT_TRUE(Shown("gate"));
    EXPECT_FALSE(Shown("ConsentForm"));
    // Going back from the gate leaves the consent unanswered. Requests must still finish, or the
    // game would wait for ever, but nothing may be initialised, loaded or shown.
    Press("gate/btnBack");
    for (int request = 0; request < 2; ++request) {
        RequestInterstitial();
        Wait(1);
    }
    EXPECT_FALSE(Shown("ConsentForm"));
    EXPECT_FALSE(Shown("AdvertCard"));
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(Adverts().initializations, 0);
    EXPECT_EQ(Adverts().loads, 0);
}

TEST_F(AdvertsTest, ARefusalKeepsBackEvenTheAdvertsLoadedBeforeItUntilTheConsentIsGivenAgain)
{
    EditSettings().rewardedUnitId = "reward";
    RequireConsent();
    AppOpen().seconds = 1;
    Start();
    PassGate();
    Press("ConsentForm/yes");
    Wait(0.2f);
    // One load for the interstitial and one for the rewarded advert, so both are in hand before
    // the consent is withdrawn.
    ASSERT_EQ(Adverts().loads, 2);
    UMPController::Instance().ShowPrivacyOptionsForm();
    PassGate();
    Press("ConsentForm/no");

    // This goes straight to the pool instead of through the coroutine, and is answered within the
    // call: the count is 1 before any step. The request below makes it 2.
    AdMobInterstitialAds::Instance().ShowAds([this] { ++finishes; });
    EXPECT_EQ(finishes, 1);
    RequestInterstitial();
    RequestReward();
    LeaveAndReturn(true);
    Wait(0.5f);
    EXPECT_FALSE(Shown("AdvertCard"));
    EXPECT_FALSE(Audio().Mute());
    EXPECT_EQ(finishes, 2);
    EXPECT_TRUE(rewards.empty());

    // What a reward falls back on when there is no advert.
    Press("Alert/buttons/last");
    UMPController::Instance().ShowPrivacyOptionsForm();
    PassGate();
    Press("ConsentForm/yes");
    RequestInterstitial();
    Wait(0.2f);
    EXPECT_TRUE(Shown("AdvertCard"));
    EXPECT_TRUE(Audio().Mute());
}

TEST_F(AdvertsTest, AReturnFromTheBackgroundIsSilentOnlyWhileItsAdvertLasts)
{
    Start();
    // Only a real minimising with an advert that lasts may mute. The advert runs for 1 s, so the
    // check at 0.5 s falls in its middle and the one at 1.5 s after its end.
    const struct {
        bool minimise;
        float advertSeconds;
        bool mutes;
    } cases[] = {{true, 1, true}, {false, 1, false}, {true, 0, false}};
    for (const auto& test : cases) {
        AppOpen().seconds = test.advertSeconds;
        LeaveAndReturn(test.minimise);
        Wait(0.5f);
        EXPECT_EQ(Audio().Mute(), test.mutes) << test.minimise << test.advertSeconds;
        Wait(1);
        EXPECT_FALSE(Audio().Mute());
    }
}

TEST_F(AdvertsTest, ARewardFallsBackOnAnInterstitialAndThenOnTheAlert)
{
    for (const char* rewardedUnit : {"reward", ""}) {
        SetUp();
        EditSettings().rewardedUnitId = rewardedUnit;
        Start();
        // Set after Start, so an advert loaded at the start can still be shown while every later
        // load fails.
        Adverts().loadError = "no fill";
        RequestReward();
        Press("AdvertCard/close");
        // The list is emptied as it is compared, since the next pass adds to the same one.
        EXPECT_EQ(std::exchange(rewards, {}), std::vector{true});
    }
    // The last pass used up its advert and no replacement could load, so only the alert is left.
    // Closing it gives no answer, not even a false.
    RequestReward();
    Press("Alert/buttons/last");
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(Audio().Mute());
}

TEST_F(AdvertsTest, TheNetworkAlertSpeaksTheGamesLanguageButAMissingRewardsIsInEnglish)
{
    EditSettings().rewardedUnitId = "reward";
    Adverts().loadError = "no fill";
    Start();
    localizationItem chinese = *GameCore::LanguageInfoCfg();
    chinese.languageKey = "cn";
    DataManager::Instance().p_localization.Set(GameCore::LanguageID, chinese);
    // Looks the alert up anew on each call, because two different alerts are read in turn.
    const auto title = [] {
        const Node* alert = Shown("Alert/title");
        return alert ? alert->Need<Text>()->text : "";
    };

    AdsModule::ShowNetWorkErrorAlert();
    EXPECT_EQ(title(), "网络异常");
    Press("Alert/buttons/last");
    RequestReward();
    Step(3);
    EXPECT_EQ(title(), "Connect Error");
}

TEST_F(AdvertsTest, TheInHouseAdvertRewardsOnlyThoseWhoWatchItAll)
{
    const std::string skip = "InsideRewardAd/ad_panel/skipBtn", hint = "InsideRewardAd/skipHint_panel";
    const std::string finished = "InsideRewardAd/finished_panel";
    const auto show = [this] {
        InsideRewardAd::Instance().ShowAds([this](bool rewarded) { rewards.push_back(rewarded); });
    };
    const auto countdown = [&] { return Shown(skip)->Need<Text>("Text")->text; };
    EditSettings().firstGameLink = "market://first";
    EditSettings().secondGameLink = "market://second";
    Start();

    show();
    EXPECT_TRUE(Audio().Mute());
    EXPECT_EQ(countdown(), "13s");
    // Too early to skip: the text has only the seconds, and the press must not open the hint.
    Press(skip);
    EXPECT_FALSE(Shown(hint));
    Wait(7.2f);
    // 13 - 7.2 leaves 5.8 s, shown rounded up as 6, and the text now offers the skip as well.
    EXPECT_EQ(countdown(), "6s/跳过");
    Press(skip);
    // Longer than the whole countdown goes by with the hint open, and giving up afterwards must
    // still count as not having watched.
    Wait(20);
    Press(hint + "/giveup");
    EXPECT_EQ(rewards, std::vector{false});
    EXPECT_FALSE(Audio().Mute());

    show();
    Wait(8);
    Press(skip);
    Press(hint + "/continue");
    // 8 s were watched before the skip, so 5 remain and 6 s carry the advert past its end.
    Wait(6);
    EXPECT_FALSE(Shown(skip));
    Press(finished + "/downloadBtn");
    PassGate();
    // Either of the two games may be the one advertised, so the link to expect is worked out from
    // the name on the page.
    const bool first = Shown(finished)->Need<Text>("gameName")->text == Settings::Get().firstGameTitle;
    EXPECT_EQ(links, std::vector<std::string>{first ? "market://first" : "market://second"});
    Press(finished + "/closeBtn");
    EXPECT_EQ(rewards, (std::vector{false, true}));
    EXPECT_FALSE(Audio().Mute());
}

}
}
