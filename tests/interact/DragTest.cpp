/*
 * Checks dragging from the grab to the landing: who holds a thing when fingers compete, how a drag
 * can end, how things fall, and which place takes them. The tests move simulated fingers, let time
 * pass, and then compare the foot of a unit with an expected point. The wand's looping sound and
 * its slight growth serve as signs that a drag is on. Later tests cover the way home after a
 * rollback and the removal of units during a drag.
 */
#include "support/PlayroomTest.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "behaviours/TamuDropperCatcher.h"
#include "holders/TamuHolderDecorator.h"
#include "interact/UnitMotion.h"

namespace confetti {
namespace {

constexpr int WandHum = 19901;

class DragTest : public PlayroomTest {
protected:
    static bool IsOn(const ITamuUnit& unit, const std::string& carrier)
    {
        return unit.Carrier() && unit.Carrier()->UnitIndex() == Unit(carrier).UnitIndex();
    }
    static float ScaleOf(const ITamuUnit& unit) { return unit.TrsTamu()->LocalScale().x; }
};

TEST_F(DragTest, AThingRidesAboveTheFingerAndASecondFingerTakesItOver)
{
    ITamuUnit& wand = Unit("wand");
    int releases = 0;
    Listen(EGameEvent::DRAGGER_MOVE_END, &engine, [&] { ++releases; });
    Grab(0, wand);
    Move(0, {-3, 1});
    Wait(0.2f);
    // The finger is at height 1 and the foot at 2: a carried thing rides one unit above its
    // finger.
    EXPECT_NEAR(glm::distance(FootOf(wand), {-3, 2}), 0, 0.001f);
    EXPECT_FLOAT_EQ(ScaleOf(wand), 1.1f);

    Grab(1, wand);
    Move(1, {4, 2});
    // Finger 0 has lost the wand, so neither its move to -5 nor its lift may matter; the wand
    // stays at x = 4 and goes on humming.
    Move(0, {-5, 0});
    Up(0);
    EXPECT_NEAR(FootOf(wand).x, 4, 0.001f);
    EXPECT_TRUE(IsLooping(WandHum));

    Up(1);
    Wait(0.2f);
    // Two fingers were lifted, but the drag as a whole ended just once.
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(IsLooping(WandHum));
    EXPECT_FLOAT_EQ(ScaleOf(wand), 1);
}

TEST_F(DragTest, HoweverADragEndsItsSoundAndItsGrowthDo)
{
    ITamuUnit& wand = Unit("wand");
    // Each entry ends a drag in its own way. The one that makes the wand invalid has to be last,
    // as the wand can't be dragged after it.
    const std::function<void()> endings[] = {
        [&] { wand.As<TamuDraggerDecorator>()->CutDrag(); },
        [&] {
            Dispatch(EGameEvent::HOLDER_ROLLBACK_INIT_PLACER, {Unit("table").UnitIndex(), &wand, false});
        },
        [&] { Dispatch(ZQGameEvent::SUSPEND_TAMUSCENE), Dispatch(ZQGameEvent::RESUME_TAMUSCENE); },
        [&] {
            Dispatch(EGameEvent::UPDATE_DRAGGER_VALID_STATE, {wand.UnitIndex(), false}), Up(0);
        },
    };
    for (const auto& end : endings) {
        Grab(0, wand);
        ASSERT_TRUE(IsLooping(WandHum));
        end();
        Wait(1);
        EXPECT_FALSE(IsLooping(WandHum));
        EXPECT_FLOAT_EQ(ScaleOf(wand), 1);
        // Lifts the finger that some of the endings leave down, so that the next round starts
        // afresh.
        Up(0);
    }
    Grab(0, wand);
    // The last ending left the wand marked as invalid, so a new grab does not start a drag.
    EXPECT_FALSE(wand.As<TamuDraggerDecorator>()->IsDragged());
}

TEST_F(DragTest, AFallBouncesOnceAndStopsWhenItIsCaught)
{
    ITamuUnit& ball = Unit("ball");
    const float floor = At(0, 850).y;
    Drop(ball, {-4, floor + 4});
    Wait(0.6f);
    // The ball is in its bounce here, 0.8 above the floor, and lies still 0.15 seconds later.
    EXPECT_NEAR(FootOf(ball).y, floor + 0.8f, 0.05f);
    Wait(0.15f);
    EXPECT_NEAR(FootOf(ball).y, floor, 0.001f);
    EXPECT_FALSE(ball.Motion().IsMoving());

    Drop(ball, {-4, floor + 6});
    Grab(1, ball);
    Move(1, {4, 2});
    Wait(1);
    // Caught in the fall, it stays one above the finger for a whole second, so nothing of the fall
    // still pulls at it.
    EXPECT_NEAR(FootOf(ball).y, 3, 0.001f);
    EXPECT_FALSE(ball.Carrier());
}

TEST_F(DragTest, ALandingIsOnTheNearestEdgeAboveOrBelowElseOnTheNearestCorner)
{
    const auto* tray = Unit("tray").As<TamuDropperCatcherBehaviourDecoratorBase>();
    const Rect rim = tray->DropperHolderArea->Bounds();
    const Vec2 low = rim.min, high = rim.Max();
    const float middle = rim.Center().x;
    // Above or below the rim the landing keeps its x and takes the nearer edge, as from 3 over the
    // middle to the top edge. Off to the side there is no edge above or below, so the nearest
    // corner is taken.
    const struct {
        Vec2 from, lands;
    } cases[] = {
        {{middle, high.y + 3}, {middle, high.y}},
        {{middle, low.y - 3}, {middle, low.y}},
        {{low.x - 1, high.y + 0.5f}, {low.x, high.y}},
        {{high.x + 1, low.y - 0.5f}, {high.x, low.y}},
    };
    for (const auto& [from, lands] : cases)
        EXPECT_NEAR(glm::distance(tray->GetTheLatestPointByDropper(from), lands), 0, 0.001f)
            << "from " << from.x << "," << from.y;
}

TEST_F(DragTest, EachThingHasItsOwnFallOntoATableEvenIfThatMoves)
{
    ITamuUnit &ball = Unit("ball"), &cupcake = Unit("cupcake"), &table = Unit("table");
    LookAt(At(1300, 0).x);
    Grab(0, ball);
    Grab(1, cupcake);
    Carry(0, ball, At(930, 560));
    Carry(1, cupcake, At(1130, 560));
    Up(0);
    Up(1);
    // A drag that begins elsewhere must not disturb the two falls.
    Dispatch(EGameEvent::START_MOVE_DRAGGER, Unit("wand").UnitIndex());
    table.TrsTamu()->SetXY(At(1080, 780));
    Wait(1);
    // 632 is the height of the table top after the move, which the later drop of the ball
    // confirms. Each thing keeps the x where it was let go.
    EXPECT_NEAR(glm::distance(FootOf(ball), At(930, 632)), 0, 0.001f);
    EXPECT_NEAR(glm::distance(FootOf(cupcake), At(1130, 632)), 0, 0.001f);

    Drop(ball, At(1000, 560));
    Wait(1);
    EXPECT_NEAR(FootOf(ball).y, At(0, 632).y, 0.001f);
}

TEST_F(DragTest, NothingLandsOnItselfOrOnWhatItCarries)
{
    ITamuUnit& tray = Unit("tray");
    LookAt(At(2880, 0).x);
    Drop(tray, At(3100, 200));
    // The tray can catch things too, but it must pass over itself and go on to the floor.
    EXPECT_TRUE(IsOn(tray, "floor"));

    auto* ball = Unit("ball").As<TamuPlacerDecoratorBase>();
    for (const char* name : {"table", "chair", "cake-stand"}) {
        const auto* holder = Unit(name).As<TamuHolderDecorator>();
        ball->TrsTamu()->SetXY(holder->AllColliders().front()->InnerPoint());
        // Shows first that the holder would take the ball at this spot, so that the refusal below
        // can come from the changed parent alone.
        ASSERT_TRUE(holder->CanPlacerPutOnThisHolder(*ball)) << name;
        holder->TrsTamu()->SetParent(ball->TrsTamu());
        EXPECT_FALSE(holder->CanPlacerPutOnThisHolder(*ball)) << name;
    }
}

TEST_F(DragTest, AThingTakesTheNearestFreeSlotAndFreesIt)
{
    ITamuUnit &apple = Unit("apple"), &cupcake = Unit("cupcake"), &wand = Unit("wand");
    LookAt(At(1400, 0).x);
    Drop(apple, At(1580, 640));
    // Dropped at the slot at 1580, which the cupcake still fills, the apple goes on to the free
    // one at 1700.
    EXPECT_NEAR(glm::distance(FootOf(apple), At(1700, 656)), 0, 0.001f);
    // Taking the cupcake away frees the slot at 1580, and the wand, dropped on the apple's slot,
    // finds it.
    Drop(cupcake, At(1900, 1000));
    Drop(wand, At(1700, 640));
    EXPECT_NEAR(glm::distance(FootOf(wand), At(1580, 656)), 0, 0.001f);
}

TEST_F(DragTest, ARollbackSlidesHomeUnlessItIsPickedUpAndTheHomelessAreGone)
{
    ITamuUnit& apple = Unit("apple");
    const Vec2 home = FootOf(apple);
    Drop(apple, At(500, 1000));
    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, apple.UnitIndex());
    // The way home begins one above the old place and not where the apple was dropped, then leads
    // down to it.
    EXPECT_NEAR(FootOf(apple).y, home.y + 1, 0.001f);
    Wait(0.6f);
    EXPECT_NEAR(glm::distance(FootOf(apple), home), 0, 0.001f);
    EXPECT_FALSE(Unit("floor").ContainedUnits().Contains(apple.UnitIndex()));

    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, apple.UnitIndex());
    // Picked up on its way, the apple follows the finger and forgets about going home.
    Grab(0, apple);
    Move(0, {-4, 2});
    EXPECT_NEAR(glm::distance(FootOf(apple), {-4, 3}), 0, 0.001f);

    // Freshly made, it has no earlier place to go back to, so the rollback removes it. The index
    // is kept, as the unit itself will be gone.
    const TamuIndex windfall = TamuInteractUtils::MakeUnit(19001, &Scene())->UnitIndex();
    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, windfall);
    EXPECT_FALSE(Interact().FindUnit(windfall));
}

TEST_F(DragTest, ADisposedUnitLeavesItsPlaceAndTakesItsContentsWithIt)
{
    // These references turn false when their unit is destroyed, which is what the check below
    // relies on.
    const Ref<ITamuUnit> apple = &Unit("apple"), wand = &Unit("wand"), cupcake = &Unit("cupcake");
    const int before = Scene().SceneUnitDict.Count();
    Grab(0, *wand);
    Interact().DisposeUnit(wand->UnitIndex());
    Interact().DisposeUnit(cupcake->UnitIndex());
    Interact().DisposeUnit(Unit("table").UnitIndex());
    EXPECT_FALSE(apple || wand || cupcake);
    EXPECT_FALSE(IsLooping(WandHum));
    // Five are gone: the wand, the cupcake, the table, and the apple and bouquet that stood on it.
    EXPECT_EQ(Scene().SceneUnitDict.Count(), before - 5);
    // The finger is still down although its unit is gone, so its move and its lift have to find
    // nothing to do.
    Move(0, {0, 0});
    Up(0);

    LookAt(At(1400, 0).x);
    Drop(Unit("ball"), At(1580, 640));
    EXPECT_NEAR(FootOf(Unit("ball")).x, At(1580, 0).x, 0.001f);
    // The slot at 1580 was the cupcake's; its disposal has to free it for the ball.
    EXPECT_TRUE(IsOn(Unit("ball"), "cake-stand"));
}

}
}
