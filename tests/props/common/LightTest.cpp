/*
 * Taps lamps and the sun in the fixture's toyroom and reads the outcome from sprite alphas,
 * particles and node states. A listed light that is off adds its share to the alpha of one
 * darkness sprite, and night adds two. Day and night must also survive scene changes and a second
 * SetUp.
 */
#include "support/ToyroomTest.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "framework/events/GameEvents.h"
#include "framework/saves/PlayerManager.h"

namespace confetti {
namespace {

/// Each lamp has one share of four, and the sun two.
constexpr float Share = 0.0625f;

class LightTest : public ToyroomTest {
protected:
    static float AlphaOf(const std::string& unit, std::string_view path = {})
    {
        return NodeOf(unit, path)->Get<SpriteRenderer>()->color.a;
    }
    static float Darkness() { return AlphaOf("darkness"); }
    static float Shine(std::string_view body) { return NodeOf("sun", body)->Get<Armature>()->GetColor().a; }

    static void ExpectLit(const std::string& lamp, bool lit)
    {
        EXPECT_EQ(NodeOf(lamp, "target")->ActiveSelf(), lit) << lamp;
        EXPECT_EQ(NodeOf(lamp, "flare")->Get<ParticleSystem>()->IsPlaying(), lit) << lamp;
    }

    // Compares exactly, so it holds only once a fade is over: 1 is full day, 0 full night.
    static void ExpectDaylight(float daylight)
    {
        EXPECT_EQ(Shine("sun"), daylight);
        EXPECT_EQ(Shine("moon"), 1 - daylight);
        EXPECT_EQ(AlphaOf("window", "day/sky"), daylight);
        EXPECT_EQ(AlphaOf("window", "night"), 1 - daylight);
    }
};

TEST_F(LightTest, EachListedLightThinsTheDarknessByItsShare)
{
    ExpectLit("lamp", false);
    ExpectLit("night-light", true);
    EXPECT_EQ(Darkness(), Share);

    TapOn("unlisted-lamp");
    ExpectLit("unlisted-lamp", true);
    EXPECT_EQ(Darkness(), Share);

    TapOn("lamp");
    ExpectLit("lamp", true);
    EXPECT_EQ(Darkness(), 0);

    TapOn("sun");
    // Night's two shares count from the tap on, without waiting for the fade.
    EXPECT_EQ(Darkness(), 2 * Share);
    TapOn("night-light");
    ExpectLit("night-light", false);
    EXPECT_EQ(Darkness(), 3 * Share);

    Enter(Porch);
    Enter(Toyroom);
    EXPECT_EQ(Darkness(), 3 * Share);
}

TEST_F(LightTest, TheSunFadesIntoTheMoonAndTakesNoTapMeanwhile)
{
    ExpectDaylight(1);
    TapOn("sun");
    EXPECT_GT(Shine("sun"), 0.9f);
    Wait(0.5f);
    EXPECT_GT(Shine("sun"), 0);
    // Comes in mid-fade. Were it taken, the sun would turn back and the checks for night below
    // would fail.
    TapOn("sun");
    Wait(0.4f);
    EXPECT_FALSE(Player().IsDay());
    ExpectDaylight(0);

    TapOn("sun");
    Wait(0.9f);
    ExpectDaylight(1);
    EXPECT_EQ(Darkness(), Share);
}

TEST_F(LightTest, NightReachesAParkedSceneAndTheNextRun)
{
    Enter(Porch);
    // Sent while the Porch is current, so the parked toyroom has to show night when it is entered
    // again.
    Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
    Dispatch(EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY);
    Wait(0.9f);
    Enter(Toyroom);
    ExpectDaylight(0);
    // Two shares for night and one for the unlit lamp; the night-light is lit and adds none.
    EXPECT_EQ(Darkness(), 3 * Share);

    SetUp();
    ExpectDaylight(0);
    EXPECT_EQ(Darkness(), 3 * Share);
}

}
}
