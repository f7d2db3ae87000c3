/*
 * Checks the dialogs that ask the player something before the game goes on: rating, update, parent
 * check, store review and the notice for minors. Each test gives the refusing or failing answer
 * before the accepting one, and counts callbacks, links or warnings to show that only the latter
 * had an effect.
 */
#include "StandInTest.h"
#include "services/InAppReview.h"
#include "services/MyAlert.h"
#include "services/TamuUser.h"
#include "services/TamuUtils.h"
#include "services/TeenagersProtection.h"

namespace confetti {
namespace {

using PromptsTest = StandInTest;

TEST_F(PromptsTest, OnlyAYesOpensTheStore)
{
    EditSettings().applicationId = "org.example.confetti";
    EditSettings().updateLink = "https://store.example/confetti";
    RunToTitle();
    int rated = 0;
    GetNewVersion reminder;
    for (const bool yes : {false, true}) {
        const std::string button = yes ? "Alert/buttons/last" : "Alert/buttons/other";
        // Checked in both passes: in the second it proves that the two refusals of the first
        // opened nothing.
        EXPECT_TRUE(links.empty());
        TamuUtils::ShowRateAlert([&] { ++rated; });
        Press(button);
        if (yes)
            PassGate();
        reminder.RemindUpdate();
        Press(button);
        if (yes)
            PassGate();
    }
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(links, (std::vector<std::string>{"market://details?id=org.example.confetti&showAllReviews=true",
                                               "https://store.example/confetti"}));

    // These arguments give one logged error and no dialog.
    MyAlert::ShowAlertDialog({"No", "buttons"});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Shown("Alert"));
}

TEST_F(PromptsTest, OnlyTheRightAnswerVerifiesAParent)
{
    RunToTitle();
    int verified = 0;
    for (const bool right : {false, true}) {
        EXPECT_EQ(verified, 0);
        TamuUser::ShowParentVerify([&] { ++verified; });
        Step();
        ASSERT_TRUE(GateOption(right));
        Tap(GateOption(right));
        Step(3);
        // A wrong answer leaves the gate open, so it is closed before the next one is shown.
        if (!right)
            Press("gate/btnBack");
    }
    EXPECT_EQ(verified, 1);
    EXPECT_FALSE(Shown("gate"));
}

TEST_F(PromptsTest, AReviewStopsAtItsFirstError)
{
    auto& store = dynamic_cast<StandInReview&>(*Engine::Find<IReviewService>());
    store.launchError = "LaunchFailed";
    // The first review fails at the request and never launches; the second gets past it and fails
    // at the launch. Hence one launch and two warnings.
    for (const char* requestError : {"NoStore", ""}) {
        store.requestError = requestError;
        InAppReview::Review();
        Step(3);
    }
    EXPECT_EQ(store.launches, 1);
    EXPECT_EQ(warnings, (std::vector<std::string>{"NoStore", "LaunchFailed"}));
}

TEST_F(PromptsTest, TheMinorsNoticeQuitsOnASecondRefusalAndRemembersAnAcceptance)
{
    int completions = 0;
    // Starts the game anew each time, so an acceptance must come from what was saved.
    const auto showOn = [&](const char* language) {
        SetUp();
        Engine::System<SystemLanguage>().name = language;
        RunToTitle();
        TeenagersProtection::Instance().Show([&] { ++completions; });
    };
    showOn("English");
    EXPECT_EQ(completions, 1);

    showOn("ChineseSimplified");
    Press("MinorsNotice/btnNo");
    // A second press straight after the first does not count as a refusal; after a second's wait
    // it does, and the game quits.
    Press("MinorsNotice/btnNo");
    EXPECT_FALSE(engine.IsQuitting());
    Wait(1);
    Press("MinorsNotice/btnNo");
    EXPECT_TRUE(engine.IsQuitting());

    showOn("ChineseSimplified");
    EXPECT_EQ(completions, 1);
    Press("MinorsNotice/btnYes");
    EXPECT_EQ(completions, 2);

    showOn("ChineseSimplified");
    // The callback runs at once, without the notice, as it did for English.
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(Shown("MinorsNotice"));
}

}
}
