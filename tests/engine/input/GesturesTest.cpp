/*
 * Plays scripted touches into the finger input and checks which gesture signals come out and in
 * which order. The fixture's constructor listens to eight signals, and each listener adds its name
 * and the finger's index to one shared log. A test queues touches, then StepAndListen runs one
 * engine step and hands over what that step added. A touch that begins on the toy becomes a drag,
 * and one that begins on the bare wall becomes a swipe.
 */
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec2 OnToy(960, 540), OnWall(200, 540);

class GesturesTest : public EngineTest {
protected:
    GesturesTest()
    {
        gestures.SetCamera(Node::Create("camera")->Add<Camera>());
        toy->Add<BoxCollider2D>();
        Hear(gestures.TouchStart, "start");
        Hear(gestures.TouchUp, "up");
        Hear(gestures.DragStart, "drag-start");
        Hear(gestures.Drag, "drag");
        Hear(gestures.DragEnd, "drag-end");
        Hear(gestures.SwipeStart, "swipe-start");
        Hear(gestures.Swipe, "swipe");
        Hear(gestures.SwipeEnd, "swipe-end");
    }

    void Hear(Signal<const Gesture&>& signal, std::string name)
    {
        // The name is captured by value, because the parameter is gone by the time a signal fires.
        signal.Add(&engine, [this, name](const Gesture& gesture) {
            heard.push_back(name + std::to_string(gesture.fingerIndex));
            last = gesture;
        });
    }

    std::vector<std::string> StepAndListen()
    {
        Step();
        // Leaves the log empty, so that the next expectation sees the events of one step only.
        return std::exchange(heard, {});
    }

    Fingers& fingers = Fingers::Get();
    Gestures& gestures = Gestures::Get();
    Node* toy = Node::Create("toy");
    std::vector<std::string> heard;
    Gesture last;
};

TEST_F(GesturesTest, OneFingerDragsWhileAnotherSwipes)
{
    fingers.Down(0, OnToy);
    fingers.Down(1, OnWall);
    // A move of 9 is too short to begin a drag, so the step reports only the two starts.
    fingers.Move(0, OnToy + Vec2(9, 0));
    EXPECT_THAT(StepAndListen(), ElementsAre("start0", "start1"));

    // The fingers swap places, yet each keeps its kind of gesture: what lay under it at the start
    // decides, not what lies under it now.
    fingers.Move(0, OnWall);
    fingers.Move(1, OnToy);
    EXPECT_THAT(StepAndListen(), ElementsAre("drag-start0", "drag0", "swipe-start1", "swipe1"));
    EXPECT_THAT(StepAndListen(), ElementsAre("drag0", "swipe1")) << "while they rest";

    fingers.Up(1, OnToy);
    EXPECT_THAT(StepAndListen(), ElementsAre("swipe-end1", "up1", "drag0"));
    fingers.Up(0, OnWall);
    EXPECT_THAT(StepAndListen(), ElementsAre("drag-end0", "up0"));
    EXPECT_EQ(last.pickedObject, toy);
}

TEST_F(GesturesTest, NothingThatHappensWithinOneStepIsLost)
{
    fingers.Down(0, OnToy);
    fingers.Up(0, OnToy);
    fingers.Down(0, OnWall);
    fingers.Up(0, OnWall + Vec2(50, 0));
    // Neither the lift of a finger that is not down nor a touch with the index Fingers::Max may
    // add an event.
    fingers.Up(3, OnToy);
    fingers.Down(Fingers::Max, OnToy);
    EXPECT_THAT(StepAndListen(), ElementsAre("start0", "up0", "start0", "swipe-start0", "swipe0", "swipe-end0", "up0"));
    // The touch never moved on its own, so the whole distance of 50 comes from the position given
    // with the lift.
    EXPECT_EQ(last.deltaPosition, Vec2(50, 0));
    EXPECT_FALSE(last.pickedObject);
}

TEST_F(GesturesTest, LosingTheFocusLiftsEveryFinger)
{
    fingers.Down(0, OnToy);
    fingers.Move(0, OnWall);
    fingers.Down(1, OnToy);
    StepAndListen();
    fingers.Down(2, OnToy);
    engine.SetFocus(false);
    // Finger 2 went down after the last step and is lifted before the next one, so it leaves no
    // trace, not even a start. Finger 1 never moved and has no drag to end.
    EXPECT_THAT(StepAndListen(), ElementsAre("drag-end0", "up0", "up1"));

    fingers.Move(0, OnToy);
    fingers.Up(0, OnToy);
    EXPECT_THAT(StepAndListen(), IsEmpty());
}

TEST_F(GesturesTest, EndingAllTouchesFromAHandlerKeepsTheOrderOfEvents)
{
    // This handler runs between the fixture's listener and the later one. The touch ends in the
    // middle of the signal, but the later listener and the first drag must still come before the
    // drag's end.
    gestures.DragStart.Add(&engine, [this] { fingers.EndAllTouches(); });
    Hear(gestures.DragStart, "later-listener");
    fingers.Down(0, OnToy);
    fingers.Move(0, OnWall);
    EXPECT_THAT(StepAndListen(), ElementsAre("start0", "drag-start0", "later-listener0", "drag0", "drag-end0", "up0"));
    EXPECT_THAT(StepAndListen(), IsEmpty());
}

}
}
