/*
 * Checks the UI by laying out rectangles below a canvas and touching them with simulated fingers.
 * Slide and Lift feed the finger input and run an engine step after each change, so that events
 * reach buttons and scroll views as they would in play. The base fixture provides the camera, the
 * canvas and a shared click counter that CountingButton raises. Two fixtures build on it, one with
 * a narrower screen and one with a filled scroll view.
 */
#include "engine/core/Prefab.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::ElementsAre;

const Vec2 Middle(960, 540);

// Compares by distance, since scaled layouts do not come out exact to the last digit.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.2f;
}

class UITest : public EngineTest {
protected:
    explicit UITest(int screenWidth = 1920) : EngineTest(screenWidth)
    {
        canvas->Add<CanvasScaler>();
        canvas->Add<Canvas>()->SetCamera(camera);
    }

    /// A rectangle that takes touches, in the middle of its parent.
    static RectTransform* Area(Node* parent, Vec2 size)
    {
        RectTransform& rect = Node::Create("area", parent)->Add<EmptyGraphic>()->GetRect();
        rect.SetSize(size);
        return &rect;
    }

    Node* CountingButton(Node* parent, Vec2 size)
    {
        Node* node = Area(parent, size)->GetNode();
        node->Add<Button>()->Clicked.Add(&engine, [this] { ++clicks; });
        return node;
    }

    /// Leaves the finger down.
    void Slide(int finger, Vec2 from, Vec2 by, int steps = 10)
    {
        fingers.Down(finger, from);
        // The press gets a step of its own, so that it is handled before the first movement.
        Step();
        for (int step = 1; step <= steps; ++step) {
            // Each position is worked out from the start, so no error adds up and the last one is
            // exactly the full distance. With a distance of zero, this is a finger held still.
            fingers.Move(finger, from + by * (float(step) / float(steps)));
            Step();
        }
    }

    void Lift(int finger)
    {
        fingers.Up(finger, fingers.Position(finger));
        Step();
    }

    // These members are set up before the constructor's body runs, which already uses the camera
    // and the canvas.
    Fingers& fingers = Fingers::Get();
    Camera* camera = Node::Create("camera")->Add<Camera>();
    Node* canvas = Node::Create("canvas");
    int clicks = 0;
};

class SquareScreenTest : public UITest {
protected:
    SquareScreenTest() : UITest(1440) {}
};

TEST_F(SquareScreenTest, APanelStretchesOverTheCanvasAndGoesWhereTheCameraGoes)
{
    RectTransform* panel = Area(canvas, {1920, 1080});
    RectTransform* corner = Area(panel->GetNode(), {100, 100});
    // The canvas stays 1920 wide on a screen of 1440 pixels, a scale of 0.75, which makes it 1080
    // / 0.75 = 1440 high. The corner sits half its size inside the top right anchor and so touches
    // the screen's edge. The bar loses 20 at either end, leaving 1400, and starts 20 × 0.75 = 15
    // pixels up.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-50, -50});
    RectTransform* bar = Area(panel->GetNode(), {0, 0});
    bar->SetAnchors({0, 0}, {0, 1});
    bar->SetOffsets({0, 20}, {40, -20});

    panel->Stretch();
    // The camera moves after the layout, and the places on the screen must stay the same.
    camera->GetNode()->SetXY({37, -2});

    EXPECT_THAT(panel->Size(), IsAt(1920, 1440));
    EXPECT_THAT(corner->ScreenRect().Max(), IsAt(1440, 1080));
    EXPECT_THAT(bar->Size(), IsAt(40, 1400));
    EXPECT_THAT(bar->ScreenRect().min, IsAt(0, 15));
    EXPECT_EQ(Fingers::Probe({1440, 1080}).ui, corner->GetNode());
}

TEST_F(SquareScreenTest, ABakedPanelFitsTheScreenAndAnswersFingers)
{
    Node* panel = Instantiate("fixture/shelf", canvas);
    panel->Need<RectTransform>()->Stretch();
    Node* content = panel->Need("drawer/list/content");
    // With the original, there are ten rows, more than the list can show.
    for (int row = 0; row < 9; ++row)
        content->Need("row")->Clone(content);
    Step();
    EXPECT_THAT(panel->Need<RectTransform>("drawer/list")->Size(), IsAt(260, 1300));

    Slide(0, {130, 200}, {0, 800});
    Lift(0);
    Wait(2);
    EXPECT_NEAR(content->Children().back()->Need<RectTransform>()->ScreenRect().min.y, 70 * 0.75f, 0.2f);

    EXPECT_FALSE(panel->Need("switch/off")->ActiveSelf());
    // The switch is 110 canvas units from the top right corner, which the scale of 0.75 turns into
    // screen pixels.
    Slide(0, Vec2(1440, 1080) - 110 * 0.75f, {0, 0});
    Lift(0);
    EXPECT_TRUE(panel->Need("switch/off")->ActiveSelf());
}

TEST_F(UITest, HitsGoByCanvasOrderThenByTheTreeAndRespectMasks)
{
    Node* popup = Area(canvas, {100, 100})->GetNode();
    // The popup's own canvas order puts it in front, although the window comes later in the tree.
    popup->Add<Canvas>()->SetSortingOrder(10);
    Node* window = Area(canvas, {100, 100})->GetNode();
    window->Add<RectMask>();
    Node* wide = Area(window, {800, 100})->GetNode();
    // Three large areas lie over everything, and each has its own reason to let touches through:
    // no size, a group that does not block, and a graphic that is no target.
    Area(canvas, {800, 800})->GetNode()->SetLocalScale(Vec3(0));
    Area(canvas, {800, 800})->GetNode()->Add<CanvasGroup>()->blocksRaycasts = false;
    Area(canvas, {800, 800})->GetNode()->Get<Graphic>()->raycastTarget = false;

    EXPECT_THAT(EventSystem::RaycastAll(Middle), ElementsAre(popup, wide, window));
    // The wide area reaches 400 to the side, but the window's mask cuts it off at 50.
    EXPECT_THAT(EventSystem::RaycastAll(Middle + Vec2(200, 0)), ElementsAre());
}

TEST_F(UITest, ATouchThatStartsOnUINeverReachesTheScene)
{
    int heard = 0;
    for (auto* signal : {&Gestures::Get().TouchStart, &Gestures::Get().Swipe, &Gestures::Get().TouchUp})
        signal->Add(&engine, [&heard] { ++heard; });
    Area(canvas, {100, 100});
    // The finger ends far outside the area, yet the touch still belongs to the UI, because it
    // started there.
    Slide(0, Middle, {400, 0});
    Lift(0);
    EXPECT_EQ(heard, 0);
}

TEST_F(UITest, AButtonForgivesAWobbleButNotLeavingOrBeingCovered)
{
    Node* button = CountingButton(canvas, {200, 200});
    // A child on top of the button: a touch that lands on it must still count for the button.
    Area(button, {50, 50});
    const struct {
        const char* what;
        Vec2 from, by;
        int clicks;
    } touches[] = {
        {"on a child", {0, 0}, {0, 0}, 1},
        {"sliding within it", {-70, 0}, {140, 0}, 1},
        {"on the edge that shrinks away", {0, 98}, {0, 12}, 1},
        {"leaving", {0, 0}, {200, 0}, 0},
        {"arriving", {200, 0}, {-200, 0}, 0},
    };
    // In the third case the finger goes down 98 from the middle, just inside the half size of 100,
    // and ends at 110. The pressed button is smaller still, and the click must count all the same.
    for (const auto& touch : touches) {
        Slide(0, Middle + touch.from, touch.by);
        Lift(0);
        // Gives the button time to grow back. While it is still shrunk, a touch near its edge
        // would miss it.
        Wait(1);
        EXPECT_EQ(std::exchange(clicks, 0), touch.clicks) << touch.what;
    }

    Slide(0, Middle, {0, 0});
    // Ending the touches is not a lift, so the press is dropped without a click.
    fingers.EndAllTouches();
    Slide(1, Middle, {0, 0});
    // Covers the button while the second finger is down, so its lift no longer lands there.
    Area(canvas, {1920, 1080});
    Lift(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UITest, APressedButtonSpringsBackToWhateverScaleItWasGivenMeanwhile)
{
    Node* button = CountingButton(canvas, {200, 200});
    Slide(0, Middle, {0, 0});
    EXPECT_LT(button->LocalScale().y, 0.95f);
    // Changes the scale in the middle of the press. The release must return to this 2 and not to
    // the scale at the time of the press.
    button->SetLocalScale(Vec3(2));
    Lift(0);
    Wait(1);
    EXPECT_EQ(button->LocalScale(), Vec3(2));
}

TEST_F(UITest, AButtonMayDestroyItsPanelUnderOtherFingers)
{
    Node* button = CountingButton(canvas, {200, 200});
    // Runs after the counting listener, so the first lift is counted before the button goes. The
    // second finger then lifts from a node that no longer exists, and must cause neither a crash
    // nor a click.
    button->Get<Button>()->Clicked.Add(&engine, [button] { button->Destroy(); });
    Slide(0, Middle, {0, 0});
    Slide(1, Middle, {0, 0});
    Lift(0);
    Lift(1);
    EXPECT_EQ(clicks, 1);
}

/// A view 400 high onto ten rows of 100, at its top.
class ScrollTest : public UITest {
protected:
    ScrollTest()
    {
        // Pivot at the top, so the content grows downwards as the layout fits its height to the
        // rows. A local height of 200 is the upper edge of the view, which is 400 high and
        // centred.
        content->SetPivot({0.5f, 1});
        content->GetNode()->Add<VerticalLayout>()->fit = true;
        for (int row = 0; row < 10; ++row)
            CountingButton(content->GetNode(), {200, 100});
        scroll->horizontal = false;
        scroll->SetContent(content);
        content->GetNode()->SetLocalXY({0, 200});
        Step();
    }

    // 0 at the top and 1000 - 400 = 600 at the end; negative when pulled beyond the top.
    float Scrolled() const { return content->GetNode()->LocalPosition().y - 200; }

    Node* view = Area(canvas, {200, 400})->GetNode();
    RectTransform* content = Area(view, {200, 0});
    ScrollRect* scroll = view->Add<ScrollRect>();
};

TEST_F(ScrollTest, AFlickCoastsAndTheEndsSpringBack)
{
    EXPECT_THAT(scroll->NormalizedPosition(), IsAt(0, 1));
    Slide(0, Middle, {0, -150});
    // The finger pulls 150 past the top, but the content resists and follows less than 100.
    EXPECT_LT(Scrolled(), -30);
    EXPECT_GT(Scrolled(), -100);
    Lift(0);
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // Starts at the value for the top, so the check for 0 fails if the signal never comes.
    float reported = 1;
    scroll->ValueChanged.Add(&engine, [&reported](Vec2 position) { reported = position.y; });
    Slide(0, Middle, {0, 300});
    Lift(0);
    Wait(3);
    EXPECT_NEAR(Scrolled(), 600, 0.01f);
    EXPECT_NEAR(reported, 0, 1e-3f);
    EXPECT_EQ(clicks, 0) << "the rows that the drags began on";
}

TEST_F(ScrollTest, TheFirstFingerOwnsItAndAForwardedStartDoesNotJamIt)
{
    // A drag begun for a pointer that never touched the screen; it must not keep the view from the
    // fingers that follow.
    PointerEvent abandoned;
    abandoned.pointerId = 7;
    scroll->OnBeginDrag(abandoned);
    Step();

    Slide(0, Middle, {0, 110}, 11);
    Slide(1, Middle, {0, 200});
    Lift(1);
    // The rest before lifting uses up the speed, so no coasting adds to the distance.
    Wait(0.5f);
    Lift(0);
    Wait(1);
    // Only the first finger's 110 may count. The tolerance allows for the short way before a drag
    // is recognised, while the second finger's 200 would go far beyond it.
    EXPECT_NEAR(Scrolled(), 100, 10.5f);
}

TEST_F(UITest, AGridFillsRowsFromTheTopLeftAndSkipsWhatIsSwitchedOff)
{
    Node* grid = Area(canvas, {250, 0})->GetNode();
    auto* layout = grid->Add<GridLayout>();
    layout->spacing = {20, 10};
    layout->fit = true;
    // The second cell is switched off and takes no place, so the third moves up beside the first
    // and the fourth starts a new row.
    for (int cell = 0; cell < 4; ++cell)
        Area(grid, {100, 50})->GetNode()->SetActive(cell != 1);
    Step();

    // Two cells and a gap take 220 of the 250, and a third would not fit. The row is centred, so
    // its cells lie at -60 and 60; two rows and a gap make 50 + 10 + 50 = 110.
    EXPECT_THAT(layout->GetRect().Size(), IsAt(250, 110));
    EXPECT_THAT(Vec2(grid->Children()[2]->LocalPosition()), IsAt(60, 30));
    EXPECT_THAT(Vec2(grid->Children()[3]->LocalPosition()), IsAt(-60, -30));
}

}
}
