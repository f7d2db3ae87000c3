/*
 * Checks how a click or a drag passes from the topmost touch area to those beneath it. All areas
 * lie over the middle of the screen, and those added later are on top. Taps and finger moves go in
 * as real input, and the listeners append names to heard, which gives both who was reached and in
 * what order.
 */
#include "framework/ui/PointerListeners.h"

#include "engine/input/Fingers.h"
#include "engine/ui/Graphic.h"
#include "framework/GameConfig.h"
#include "framework/panels/GUIModule.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

constexpr Vec2 Middle{960, 540};

class PointerListenersTest : public GameTest {
protected:
    /// A touch area in the middle of the screen, over the earlier ones.
    static Node* AddArea(const char* name)
    {
        Node* area = Node::Create(name, Gui().LayerRoot(UIPanelPriorType::PopUp));
        area->layer = Layer::UI;
        area->Add<EmptyGraphic>();
        return area;
    }

    UUIEventMultListener* AddButton(const char* name, int layerNum)
    {
        auto* listener = UUIEventMultListener::Get(AddArea(name), layerNum, false);
        // The engine serves as the owner, so the handler is not tied to the life of the area.
        listener->OnClick.Set(&engine, [this](Node* node) { heard += node->name; });
        return listener;
    }

    std::string Click() { return Tap(Middle), std::exchange(heard, {}); }

    std::string heard;
};

// From the top the areas are a, plain, b, c. With 0 the click goes all the way down, past the
// plain area, which has no listener.
TEST_F(PointerListenersTest, AClickTravelsDownAndNeverBackUp)
{
    AddButton("c", 0);
    AddButton("b", 0);
    AddArea("plain");
    UUIEventMultListener* top = AddButton("a", 0);
    EXPECT_EQ(Click(), "abc");

    // The number counts areas, a itself included: 2 is used up at the plain one, while 3 reaches
    // b, whose own 0 passes the click on to c.
    top->layerNum = 2;
    EXPECT_EQ(Click(), "a");
    top->layerNum = 3;
    EXPECT_EQ(Click(), "abc");
    top->layerNames = {"a", "c"};
    // With names given, b is passed over although it lies between the two.
    EXPECT_EQ(Click(), "ac");
}

TEST_F(PointerListenersTest, AButtonSoundsOnceAndMayDestroyItself)
{
    AddButton("under", 1);
    Node* button = AddArea("button");
    OnClick(button, &engine, [this] { heard += "replaced"; });
    // Setting a second handler replaces the first, so "replaced" is not heard. The button is
    // destroyed during its own click, and the sound must still come exactly once.
    OnClick(button, &engine, [](Node* node) { node->Destroy(); });
    EXPECT_EQ(Click(), "");
    EXPECT_THAT(TakeSounds(), testing::ElementsAre(GameConfig::COMMON_UI_CLICK_AUDIO_ID));
}

TEST_F(PointerListenersTest, APassedDragEndsEvenFarFromItsStart)
{
    for (const char* name : {"c", "b", "a"}) {
        // The top area a passes the drag on to one more, b, which keeps it to itself with its 1,
        // so c hears nothing.
        auto* listener = UUDragEventMultListener::Get(AddArea(name), *name == 'a' ? 2 : 1);
        listener->OnEndDragWithData.Set(&engine, [this, name] { heard += name; });
    }
    Fingers::Get().Down(0, Middle);
    // Each change of the finger gets a step of its own, so that press, move and release are seen
    // apart.
    Step();
    Fingers::Get().Move(0, {100, 100});
    Step();
    Fingers::Get().Up(0, {100, 100});
    Step();
    EXPECT_EQ(heard, "ab");
}

}
}
