/*
 * Opens the gate, the notices and the in-house advert on an offscreen window and checks that each
 * visible button is whole on the screen and can be touched. Every page goes through the same
 * round: open it, check its buttons, then draw it and save it if asked. The width comes from the
 * test's parameter and goes to both the base fixture and the window, so the two agree.
 */
#include "StandInTest.h"
#include "engine/core/Screen.h"
#include "engine/sdk/NativePlugins.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "framework/startup/YomriPrivacy.h"
#include "platform/Window.h"
#include "services/TeenagersProtection.h"
#include "services/adverts/InsideRewardAd.h"
#include "services/promotion/CPManager.h"

#include <fmt/core.h>

#include <cstdlib>

namespace confetti {
namespace {

struct Shape {
    int width;
    const char* name;
};

/// For the name of each case.
void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

/// The pages that no touch reaches yet, opened by hand on a drawn screen of each shape. With CONFETTI_SHOTS set to a
/// folder, each is saved there to be looked at.
class HiddenPages : public StandInTest, public testing::WithParamInterface<Shape> {
protected:
    HiddenPages() : StandInTest(GetParam().width) {}

    void SetUp() override
    {
        StandInTest::SetUp();
        window.Attach();
    }

    /// Every button of the page that shows is whole on the screen, and a finger on its middle reaches it.
    void ExpectWithinReach(const std::string& page, std::size_t buttons)
    {
        // The page may have been opened just now; it gets one step before its rectangles are read.
        Step();
        Node* root = Shown(page);
        ASSERT_TRUE(root) << page;
        const Rect screen{Vec2(0), Vec2(Screen::Width(), Screen::Height())};
        std::size_t shown = 0;
        for (const Button* button : root->GetAllInChildren<Button>()) {
            const Node* node = button->GetNode();
            if (!node->ActiveInHierarchy())
                continue;
            // Hidden buttons are passed over. Comparing the count at the end keeps a page from
            // passing because there was nothing to check.
            ++shown;
            const Rect area = node->Need<RectTransform>()->ScreenRect();
            // With both opposite corners inside the screen, the whole rectangle is.
            EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.Max())) << node->Path() << " is cut off";
            const std::vector<Node*> hits = EventSystem::RaycastAll(area.Center());
            // The first hit is the one on top. It may be a child of the button, such as its label,
            // so being within the button is enough.
            EXPECT_TRUE(!hits.empty() && hits.front()->IsWithin(node)) << node->Path() << " is covered";
        }
        EXPECT_EQ(shown, buttons) << page;
    }

    void Shoot(const std::string& page)
    {
        // Drawn even when no folder is set, so every run goes through the drawing of each page.
        window.Redraw();
        if (const char* folder = std::getenv("CONFETTI_SHOTS"))
            window.SaveFrame(fmt::format("{}/{}-{}.png", folder, page, GetParam().name));
    }

    Window window{{.width = GetParam().width, .height = 1080, .offscreen = true}};
};

TEST_P(HiddenPages, TheGateAndTheNoticesShowWholeWithTheirButtonsInReach)
{
    EditSettings().privacyPage = "https://example.org/app";
    EditSettings().childrenPrivacyLink = "https://example.org/children";
    Engine::System<SystemLanguage>().name = "ChineseSimplified";
    RunToTitle();

    CPManager::Instance().ShowParentVerify([](bool) {});
    ExpectWithinReach("gate", 5);
    Shoot("gate");
    // Put away before the next page opens, since a page left active could lie over the next one's
    // buttons and make them count as covered.
    Shown("gate")->SetActive(false);

    OpenOverlay("ui/settings/privacy")->Get<YomriPrivacy>()->Show(true);
    Wait(0.6f);
    ExpectWithinReach("privacy", 3);
    Shoot("privacy");
    Shown("privacy")->SetActive(false);

    TeenagersProtection::Instance().Show({});
    ExpectWithinReach("MinorsNotice", 3);
    Shoot("minors");
}

TEST_P(HiddenPages, TheInHouseAdvertShowsWholeWhilePlayingWhenSkippedAndAtTheEnd)
{
    RunToTitle();
    InsideRewardAd::Instance().ShowAds([](bool) {});
    // Late enough for the skip to be offered, which the press on it below depends on.
    Wait(7.2f);
    ExpectWithinReach("InsideRewardAd", 2);
    Shoot("house-advert");

    Press("InsideRewardAd/ad_panel/skipBtn");
    ExpectWithinReach("InsideRewardAd/skipHint_panel", 2);
    Shoot("house-advert-skip");

    Press("InsideRewardAd/skipHint_panel/continue");
    // The countdown of 13 s had 5.8 s left at the skip, so 8 s reach the final page.
    Wait(8);
    ExpectWithinReach("InsideRewardAd/finished_panel", 2);
    Shoot("house-advert-end");
}

// At the fixed height of 1080 the widths give the named shapes: 1440 is 4:3, 1920 is 16:9 and 2520
// is 21:9. The first case is listed as Screen4x3.
INSTANTIATE_TEST_SUITE_P(Shapes, HiddenPages,
                         testing::Values(Shape{1440, "4x3"}, Shape{1920, "16x9"}, Shape{2520, "21x9"}),
                         [](const auto& shape) { return std::string("Screen") + shape.param.name; });

}
}
