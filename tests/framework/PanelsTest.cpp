/*
 * Checks how the panel stack treats the panels beneath and above the one that is shown or closed,
 * and how a pop-up covers a screen of another shape. All panels are of one class that records its
 * hooks in a string shared through the engine. A test shows or closes a panel and compares the
 * hooks called since the last look, in order. Panels and stack carry over from line to line within
 * a test, so the steps cannot be rearranged.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameWiring.h"
#include "framework/panels/GUIModule.h"
#include "framework/panels/UIRoot.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using enum UIPanelID;
using testing::ElementsAre;

// Kept as a system of the engine, so that panels made by the GUI module can reach it without being
// handed a pointer.
struct Hooks {
    std::string calls;
};

class RecordingPanel : public UIBase {
    void OnInit() override { Note("init"); }
    // The base's part runs before the note is written, here and in OnClose.
    void OnShow(const std::any& data) override { UIBase::OnShow(data), Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnReappear() override { Note("reappear"); }
    void OnClose() override { UIBase::OnClose(), Note("close"); }
    void OnDispose() override { Note("dispose"); }

    void Note(const std::string& hook) const
    {
        Engine::System<Hooks>().calls += std::string(GUIModule::GetPanelNameByID(WindowID())) + "." + hook + " ";
    }
};

class PanelsTest : public EngineTest {
protected:
    explicit PanelsTest(int screenWidth = 1920) : EngineTest(screenWidth)
    {
        for (const UIPanelID id : {Init, Bigmap, TamuInteract, Loading, Tube})
            classes.push_back(PanelClass::Of<RecordingPanel>(id));
        // The classes must be in place before any panel is shown, as this is what makes the module
        // create recording panels instead of the game's.
        GameWiring::Instance().panels = classes;
        CreateUIRoot();
    }

    /// What the layouts hold is no concern here.
    ~PanelsTest() override { TakeErrors(); }

    /// These give the hooks that were called.
    static std::string Show(UIPanelID id) { return Gui().ShowPanel(id), TakeCalls(); }
    static std::string Close(UIPanelID id, EUIpanelCloseType type) { return Gui().ClosePanel(id, type), TakeCalls(); }
    // Taking also empties the record, so each comparison sees the hooks of one call, unless the
    // calls before it were made with their result ignored, in which case they are still taken.
    static std::string TakeCalls() { return std::exchange(Engine::System<Hooks>().calls, {}); }

    std::vector<PanelClass> classes;
};

TEST_F(PanelsTest, LayersDecideWhatIsCoveredAndWhatIsDestroyed)
{
    EXPECT_EQ(Show(Init), "UIInit.init UIInit.show ");
    EXPECT_EQ(Show(Init), "");
    // The new panel is initialised first, then the old one is closed and disposed of, and the new
    // one is shown last.
    EXPECT_EQ(Show(Bigmap), "UIBigmap.init UIInit.close UIInit.dispose UIBigmap.show ");
    EXPECT_EQ(Show(Loading), "UILoading.init UIBigmap.hide UILoading.show ");
    EXPECT_EQ(Show(TamuInteract),
              "UITamuInteract.init UILoading.close UILoading.dispose UIBigmap.hide UITamuInteract.show ");
    EXPECT_EQ(Close(Loading, EUIpanelCloseType::Default), "");

    Show(Tube);
    Show(Loading);
    EXPECT_EQ(Show(Tube), "UITube.reappear ");
    // Showing Tube again moved it from below Loading to the top, without a second init.
    EXPECT_THAT(Gui().PanelStack(), ElementsAre(Bigmap, TamuInteract, Loading, Tube));
    EXPECT_EQ(Gui().GetExistedPanel(Tube)->GetNode()->SiblingIndex(), 1);

    // A Default close does not dispose of the panel. It is parked, and so the show two lines below
    // has no init.
    EXPECT_EQ(Close(TamuInteract, EUIpanelCloseType::Default), "UITamuInteract.close ");
    // Going back to a panel lower in the stack destroys those above it, from the top down.
    EXPECT_EQ(Show(Bigmap), "UITube.close UITube.dispose UILoading.close UILoading.dispose ");
    EXPECT_EQ(Show(TamuInteract), "UIBigmap.hide UITamuInteract.show ");
    // Nothing is left on the stack: disposing of Bigmap takes TamuInteract above it along.
    Close(Bigmap, EUIpanelCloseType::Dispose);
    EXPECT_EQ(Gui().CurStackBotID(), Invalid);
    EXPECT_FALSE(Gui().GetExistedPanel(TamuInteract));
}

class SquarerScreenTest : public PanelsTest {
protected:
    SquarerScreenTest() : PanelsTest(1440) {}
};

TEST_F(SquarerScreenTest, APopUpTakesEveryTouchUntilItIsParked)
{
    const UIBase* popUp = Gui().ShowPanel(Loading);
    EXPECT_NEAR(Gui().CurAdaptedScreenSize().y, 1440, 0.01);
    // The pop-up must grow to the adapted height. Otherwise touches near the screen's corners, as
    // tried here, would miss it and reach what lies beneath.
    EXPECT_NEAR(popUp->RTransform()->Size().y, 1440, 0.01);
    EXPECT_THAT(EventSystem::RaycastAll({2, 1078}), testing::Contains(popUp->GetNode()));

    Close(Loading, EUIpanelCloseType::Default);
    // The parked pop-up still exists, but must not swallow touches. The same pointer is good again
    // once it is shown below.
    EXPECT_THAT(EventSystem::RaycastAll({720, 540}), ElementsAre());
    Show(Loading);
    EXPECT_THAT(EventSystem::RaycastAll({1438, 2}), testing::Contains(popUp->GetNode()));
}

}
}
