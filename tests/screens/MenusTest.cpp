/*
 * Plays menu screens through the GUI module and checks the sprites, panels and callbacks that come
 * of it. Both fixture helpers look a path up inside whichever panel is current, so the same path
 * can mean another node once a panel opens or closes.
 */
#include "config/DataManager.h"
#include "engine/ui/Graphic.h"
#include "framework/AssetbundleModule.h"
#include "framework/GameCore.h"
#include "framework/panels/GUIModule.h"
#include "screens/UICathedralTips.h"
#include "screens/UILoading.h"
#include "support/GameTest.h"

namespace confetti {
namespace {

class MenusTest : public GameTest {
protected:
    static Node* OnTop(const char* path)
    {
        return Gui().GetExistedPanel(Gui().CurShowPanelID())->GetNode()->Need(path);
    }

    static bool Shows(const char* nodePath, const std::string& spritePath)
    {
        // The null check keeps a sprite that did not load from matching an image that has none.
        // The match is between sprite handles, not pixels.
        const SpritePtr sprite = AssetbundleModule::LoadAsset<Sprite>(spritePath);
        return sprite && OnTop(nodePath)->Get<Image>()->GetSprite() == sprite;
    }
};

TEST_F(MenusTest, ATipWaitsForATapAndReportsOnceWhenItHasGone)
{
    int closes = 0;
    // The Ref turns false once the panel is gone, which is how the test tells a tap that was
    // ignored from one that closed it.
    const Ref<UIBase> tips = Gui().ShowPanel(UIPanelID::CathedralTips, UICathedralTips::DTips{5, [&] { ++closes; }});
    EXPECT_TRUE(Shows("target", "images/tamuscene/seashore/hai_juan"));
    Step();
    Tap(Vec2(960, 540));
    Wait(2);
    ASSERT_TRUE(tips) << "a tap while it unrolls closed it";

    Tap(Vec2(960, 540));
    // This second tap comes while the panel is already closing and must not add a second report.
    Tap(Vec2(960, 540));
    EXPECT_EQ(closes, 0);
    WaitUntil([&] { return !tips; });
    EXPECT_EQ(closes, 1);
}

TEST_F(MenusTest, AReusedLoadingScreenShowsOneAnimationAndKeepsItsFirstErrand)
{
    for (int use = 0; use < 12; ++use) {
        std::string done;
        UILoading::FakeLoad([&] { done += "first"; });
        // Asked for while the first load still runs, this callback is dropped: the text ends as
        // "first", not "firstsecond".
        UILoading::FakeLoad([&] { done += "second"; });
        int animations = 0;
        for (const char* path : {"LoadingPanel/car", "LoadingPanel/cake", "LoadingPanel/dance"})
            animations += OnTop(path)->ActiveInHierarchy();
        // Passes 0, 2, 4 and so on expect one active animation, passes 1, 3, 5 none.
        EXPECT_EQ(animations, use % 2 == 0 ? 1 : 0);
        Wait(2.4f);
        EXPECT_EQ(done, "");
        Wait(0.2f);
        EXPECT_EQ(done, "first");
    }
}

TEST_F(MenusTest, EveryPageAndItsCardShowTheirOwnPiece)
{
    Gui().ShowPanel(UIPanelID::PuzzleSelect);
    bool left = true;
    for (const auto& [id, piece] : DataManager::Instance().p_puzzleProp) {
        Wait(1);
        EXPECT_TRUE(Shows(left ? "pages/l/img_puzzle" : "pages/r/img_puzzle", piece.puzzleItemBigPath)) << id;
        Tap(OnTop(left ? "pages/l/btn_ads" : "pages/r/btn_ads"));
        Wait(1);
        EXPECT_TRUE(Shows("target/puzzle", piece.puzzleItemBigPath)) << id;
        EXPECT_TRUE(Shows("target/target", piece.puzzleTipPath)) << id;
        Tap(OnTop("btn_close"));
        ASSERT_TRUE(WaitUntil([] { return Gui().CurShowPanelID() == UIPanelID::PuzzleSelect; }));
        left = !left;
        // Two pieces share a spread: the first is checked on the left, the second on the right,
        // and only then is the page turned for the third.
        if (left)
            Tap(OnTop("arrows/arr_r"));
    }
}

TEST_F(MenusTest, TheWordsFollowTheLanguage)
{
    EXPECT_TRUE(Shows("title", "images/ui/uiinit/Kai_wu_6"));

    localizationItem chinese = *GameCore::LanguageInfoCfg();
    chinese.languageKey = "cn";
    DataManager::Instance().p_localization.Set(GameCore::LanguageID, chinese);
    // The panel is disposed of and shown anew, so the title is read from one opened after the
    // language entry was replaced.
    Gui().ClosePanel(UIPanelID::Init, EUIpanelCloseType::Dispose);
    Gui().ShowPanel(UIPanelID::Init);
    EXPECT_TRUE(Shows("title", "images/ui/uiinit/Kai_wu_7"));
    EXPECT_TRUE(Shows("btns/btnmoreapp/tip/tip", "images/ui/uiinit/Rate_3"));
    Gui().ShowPanel(UIPanelID::PuzzleSelect);
    EXPECT_TRUE(Shows("pages/l/btn_ads/tip", "images/ui/uirewardtips/wupinanniu1_1"));
}

}
}
