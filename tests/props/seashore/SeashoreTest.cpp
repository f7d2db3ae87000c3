/*
 * Enters the seashore and watches its things over time: balloons, whatever floats, a wheel and a
 * grill. Positions, angles, colours and sounds are read after fixed waits, and each case enters
 * the scene anew.
 */
#include "behaviours/Balloons.h"
#include "holders/SeashoreSounds.h"
#include "holders/TamuHolderDecorator.h"
#include "support/PlayroomTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::Contains;
using testing::Not;

/// What a script cannot see of the real seashore.
class SeashoreTest : public PlayroomTest {
protected:
    static constexpr int Seashore = 16;

    void SetUp() override
    {
        PlayroomTest::SetUp();
        Enter(Seashore);
    }

    /// Its last growth has only just begun.
    static ITamuUnit& FillingBalloon(const std::string& name)
    {
        ITamuUnit& balloon = Unit(name);
        for (int stroke = 0; stroke < 3; ++stroke)
            Dispatch(ZQGameEvent::CHARGE_BALLOON, balloon.UnitIndex());
        return balloon;
    }

    /// How far it rises and sinks within five seconds.
    float Bob(const ITamuUnit& unit)
    {
        // Samples 50 times, 0.1 seconds apart, and returns the distance from lowest to highest
        // point, which is 0 for a thing at rest.
        float low = FootOf(unit).y, high = low;
        for (int i = 0; i < 50; ++i) {
            Wait(0.1f);
            low = std::min(low, FootOf(unit).y);
            high = std::max(high, FootOf(unit).y);
        }
        return high - low;
    }
};

TEST_F(SeashoreTest, ABalloonThatIsDisposedOrBurstAsItFillsIsNotReleased)
{
    Interact().DisposeUnit(FillingBalloon("blue-balloon").UnitIndex());
    FillingBalloon("pink-balloon").As<TamuPlacerBalloon>()->Burst();
    Wait(1);
    EXPECT_THAT(TakeSounds(), Not(Contains(Sound::BalloonRises)));

    // The counterpart: left alone, a balloon does rise within the same second, so the wait above
    // was long enough to hear it.
    FillingBalloon("yellow-balloon");
    Wait(1);
    EXPECT_THAT(TakeSounds(), Contains(Sound::BalloonRises).Times(1));
}

TEST_F(SeashoreTest, ThingsBobOnTheSeaAndInTheSkyUntilTheyAreTakenOut)
{
    LookAt(At(4700, 0).x);
    EXPECT_NEAR(Bob(Unit("kite")), 0.15f, 0.02f);

    const ITamuUnit& pail = Unit("pail");
    for (const Vec2 place : {At(5060, 640), At(4400, 400)}) {
        Drop(pail, place);
        Wait(1);
        EXPECT_NEAR(Bob(pail), 0.15f, 0.02f);
        // Sets the pail down between the two places, where it must rest exactly still.
        Drop(pail, At(4500, 950));
        Wait(1);
        EXPECT_EQ(Bob(pail), 0);
    }
}

TEST_F(SeashoreTest, TheWheelGoesOnFromWhereItWasLeft)
{
    LookAt(At(1100, 0).x);
    const Node* wheel = Unit("wheel").TrsTamu()->Need("1");
    const Vec2 hub = wheel->Position();
    for (const float expected : {90.0f, 180.0f}) {
        // The finger starts to the right of the hub, moves straight outwards, which turns nothing,
        // and then to a point above it, a quarter turn. The second round starts from the right
        // again, so 180 shows that the first 90 were kept.
        Down(0, hub + Vec2(0.3f, 0));
        Move(0, hub + Vec2(0.6f, 0));
        Move(0, hub + Vec2(0, 0.6f));
        Up(0);
        EXPECT_NEAR(wheel->LocalAngles().z, expected, 2);
    }
}

TEST_F(SeashoreTest, TheGrillBrownsFood)
{
    LookAt(At(4700, 0).x);
    const ITamuUnit& burger = Unit("burger");
    Drop(burger, At(4520, 700));
    Wait(5);
    // Browning takes blue out of the sprite's colour.
    EXPECT_LT(burger.TrsTamu()->GetInChildren<SpriteRenderer>()->color.b, 0.9f);
}

}
}
