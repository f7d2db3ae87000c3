/*
 * Drives the settings menu, the sum that guards the ways out, the page for parents and the privacy
 * notice by taps, then checks what shows, which links open and which events are counted. Settings
 * are edited between a boot and RunToTitle, because a reboot builds a new engine. Option checks
 * the sum itself on the way to a button, while the inherited GateOption and PassGate just answer
 * it.
 */
#include "engine/core/Prefab.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Overlay.h"
#include "framework/startup/YomriPrivacy.h"
#include "services/PromotionTest.h"
#include "services/adverts/UMPController.h"
#include "services/promotion/CPManager.h"
#include "services/settings/PageWidgets.h"
#include "services/settings/SettingUI.h"

#include <set>

namespace confetti {
namespace {

using testing::ElementsAre;

class SettingsPages : public PromotionTest {
protected:
    static bool MenuIsOpen() { return OnTitle("settings/menu")->ActiveSelf(); }
    void TapGear() { TapAndSettle(OnTitle("settings/btnSetting")); }

    /// The gate's button that is right, or one that is wrong, on a gate whose sum and options are as they should be.
    static Node* Option(bool right)
    {
        int first = 0, second = 0;
        EXPECT_EQ(std::sscanf(Shown("gate/content/question")->Get<Text>()->text.c_str(), "%d + %d = ", &first, &second),
                  2);
        // The terms and the sum each have their own limits: 10 + 30 = 40 passes, while 9 + 40 = 49
        // fails on its first term.
        EXPECT_TRUE(first >= 10 && second >= 11 && first + second >= 40 && first + second <= 79)
            << first << " + " << second;
        // insert reports false for a number that is already there, so two buttons with the same
        // number fail the test.
        std::set<int> numbers;
        for (Node* option : Shown("gate/content/options")->Children())
            EXPECT_TRUE(numbers.insert(std::stoi(option->GetInChildren<Text>()->text)).second);
        return GateOption(right);
    }
};

TEST_F(SettingsPages, TheGearOpensAndClosesTheMenuAndSoDoesAPressOutside)
{
    RunToTitle();
    TapGear();
    EXPECT_TRUE(MenuIsOpen());
    TapGear();
    EXPECT_FALSE(MenuIsOpen());
    // The menu has to be open again here, or the check after the press outside would pass without
    // it.
    TapGear();
    Tap(Vec2(400, 500));
    EXPECT_FALSE(MenuIsOpen());
}

TEST_F(SettingsPages, WithTheDefaultsATapThatTheAnalyticsCountsWarnsOfNothing)
{
    Reboot();
    ProvideStandIns("", false, [] { return false; });
    RunToTitle();
    // Warnings from the start are dropped, so that the check is of the tap alone.
    warnings.clear();
    TapGear();
    EXPECT_TRUE(MenuIsOpen());
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(SettingsPages, EntriesShowOnlyWhenTheyLeadSomewhere)
{
    RunToTitle();
    TapGear();
    EXPECT_FALSE(OnTitle("settings/menu/btnPrivacy")->ActiveSelf());
    EXPECT_FALSE(OnTitle("settings/menu/btnOption")->ActiveSelf());

    // Boots a second time within the test, so the page and the consent's answer have to be set
    // anew before the title is reached.
    SetUp();
    events.clear();
    EditSettings().privacyPolicyPage = "https://example.org/privacy";
    Consent().privacyOptions = IConsentSdk::PrivacyOptions::Required;
    RunToTitle();
    UMPController::Instance().Start("");
    Step(5);
    TapGear();
    TapWayOut(OnTitle("settings/menu/btnPrivacy"));
    // A press on the gate is one outside the menu.
    TapGear();
    TapWayOut(OnTitle("settings/menu/btnOption"));
    EXPECT_TRUE(Shown("ConsentForm"));
    // The page opens with the app's name after a #. The options entry opens a form and adds no
    // link.
    EXPECT_THAT(links, ElementsAre("https://example.org/privacy#app=Confetti"));
    EXPECT_THAT(events, ElementsAre("设置按钮的点击次数", "隐私政策按钮的点击次数", "设置按钮的点击次数",
                                    "隐私选项按钮的点击次数"));
}

TEST_F(SettingsPages, ThePageForParentsIsMadeOnce)
{
    EditSettings().contact = "hello@example.org";
    RunToTitle();
    for (int visit = 0; visit < 2; ++visit) {
        TapGear();
        TapWayOut(OnTitle("settings/menu/btnContact"));
        ASSERT_TRUE(Shown("forParents"));
        // The parent's children include hidden pages, which Shown passes over, so a second page
        // made by the second visit would be counted even if one of the two were hidden.
        const std::vector<Node*>& pages = Shown("forParents")->Parent()->Children();
        EXPECT_EQ(
            std::count_if(pages.begin(), pages.end(), [](const Node* page) { return page->name == "forParents"; }), 1);
        EXPECT_EQ(Shown("forParents/content/contact/text")->Get<Text>()->text, "hello@example.org");
        Press("forParents/btnHome");
        EXPECT_FALSE(Shown("forParents"));
    }
}

TEST_F(SettingsPages, AWayOutTappedAgainAndAgainOpensOnceAndOnlyAfterTheRightAnswer)
{
    EditSettings().privacyPolicyPage = "https://example.org/privacy";
    RunToTitle();
    TapGear();
    // The place is read while the menu is still open. The taps go to the place and not to the
    // node, so the second and third land on whatever lies there by then.
    const Vec2 entry = OnTitle("settings/menu/btnPrivacy")->Need<RectTransform>()->ScreenRect().Center();
    for (int tap = 0; tap < 3; ++tap)
        Tap(entry);
    Step();
    ASSERT_TRUE(GateOption(false));
    Tap(GateOption(false));
    Wait(2);
    EXPECT_THAT(links, testing::IsEmpty());
    PassGate();
    // Leaves time for a second opening to show itself, had the repeated taps led to more than one.
    Wait(1);
    EXPECT_THAT(links, ElementsAre("https://example.org/privacy#app=Confetti"));
    EXPECT_FALSE(Shown("gate"));
}

TEST_F(SettingsPages, TheMenuUnfoldsEachWayWithItsEntriesUpright)
{
    using enum SettingUI::ExpandDirection;
    RunToTitle();
    TapGear();
    const Node *gear = OnTitle("settings/btnSetting"), *entry = OnTitle("settings/menu/btnContact");
    // Each way is a unit vector with y upwards. An entry 80 to the left of the gear gives -80 * -1
    // = 80 for Left, and one on the wrong side gives a negative number.
    for (const auto& [direction, way] :
         {std::pair{Up, Vec2(0, 1)}, {Down, {0, -1}}, {Left, {-1, 0}}, {Right, {1, 0}}}) {
        OnTitle("settings")->Get<SettingUI>()->ChangeDirection(direction);
        EXPECT_GT(glm::dot(Vec2(entry->Position() - gear->Position()), way), 1);
        EXPECT_EQ(entry->Angles().z, 0);
    }
}

TEST_F(SettingsPages, TheGateAsksAgainAfterAWrongAnswer)
{
    RunToTitle();
    std::vector<bool> answers;
    const auto show = [&answers] {
        CPManager::Instance().ShowParentVerify([&answers](bool passed) { answers.push_back(passed); });
    };
    // Puts 200 sums through the checks in Option. None is answered, so the last showing is still
    // open after the loop and 199 have reported false.
    for (int i = 0; i < 200; ++i) {
        show();
        ASSERT_TRUE(Option(true));
    }
    // Each showing took the place of the one before, which was left.
    EXPECT_EQ(answers, std::vector<bool>(199, false));
    answers.clear();

    const Text* chosen = Shown("gate/content/answer/box/text")->Get<Text>();
    // The wrong number stays in the box for a while, and a right answer tapped meanwhile is not
    // taken: after 1.2 s the box is still full and no answer has come.
    TapAndSettle(Option(false));
    Wait(1.2f);
    TapAndSettle(Option(true));
    EXPECT_NE(chosen->text, "");
    EXPECT_TRUE(answers.empty());
    Wait(0.4f);
    EXPECT_EQ(chosen->text, "");

    // Leaving after a wrong answer reports false once, and the next showing takes the right answer
    // with nothing left over from the wrong one.
    TapAndSettle(Option(false));
    Press("gate/btnBack");
    show();
    TapAndSettle(Option(true));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(Shown("gate"));
}

TEST_F(SettingsPages, ThePrivacyNoticeComesUntilItIsAccepted)
{
    int completed = 0;
    // Each start is a new boot on the same data folder, so that a later run can find what an
    // earlier one saved.
    const auto start = [&] {
        SetUp();
        EditSettings().privacyPage = "https://example.org/app";
        RunToTitle();
        auto* gate = OpenOverlay("ui/settings/privacy")->Get<YomriPrivacy>();
        // Added before Show, since the third run completes without a press.
        gate->OnPrivacyComplete.Add(gate, [&completed] { ++completed; });
        gate->Show(false);
        Wait(0.6f);
    };
    start();
    Press("privacy/popup/content/btnPrivacy");
    PassGate();
    EXPECT_THAT(links, ElementsAre("https://example.org/app"));
    Press("privacy/popup/content/en/btnDicline");
    EXPECT_TRUE(engine.IsQuitting());
    EXPECT_EQ(completed, 0);

    start();
    Press("privacy/popup/content/en/btnAccept");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Preferences::GetInt("privacyshowed"), 1);

    // The saved acceptance completes this run by itself, so the count goes from 1 to 2 and no
    // popup shows.
    start();
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(Shown("privacy/popup"));
}

TEST_F(SettingsPages, TheSmallWidgetsActWhenTheyStart)
{
    RunToTitle();
    Node* item = Instantiate("ui/promotion/item", Gui().LayerRoot(UIPanelPriorType::PopUp));
    // The widgets get their fields before the next step runs, as they act on them when they start.
    item->Add<LinkButton>()->link = "https://example.org";
    item->Need("icon")->Add<ExLocale>()->enSp = Sprite::White();
    item->Need("frame")->Add<ZhOnly>();
    TapWayOut(item);

    EXPECT_THAT(links, ElementsAre("https://example.org"));
    EXPECT_EQ(item->Need<RectTransform>("icon")->Size(), Sprite::White()->size);
    EXPECT_FALSE(item->Need("frame")->ActiveSelf());
}

}
}
