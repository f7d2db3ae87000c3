/*
 * Enters the hideout with its fountain and giraffe rows switched to the real behaviours, then
 * drives the room by taps, drags, events and waits. Its units depend on one another: the fountain
 * shows and hides the giraffe, the monkeys share one tune, and the butterflies must not beat their
 * wings alike. The cases therefore also cover what happens when a scene is left or a unit is
 * disposed of in the middle of things.
 */
#include "config/DataManager.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "framework/audio/AudioModule.h"
#include "props/hidden-room/Butterflies_CB.h"
#include "props/hidden-room/HiddenRoomToys.h"
#include "support/PlayroomTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The fixture's fountain, giraffe, monkeys and butterflies.
class HiddenRoomTest : public PlayroomTest {
protected:
    static constexpr int Hideout = 28;
    static constexpr int FountainUnit = 28001, GiraffeUnit = 28002, LeftGift = 28003, RightGift = 28004;
    static constexpr int MonkeyTune = 28901, Water = 28902;
    static constexpr int FountainBehaviour = 76599, GiraffeBehaviour = 76799;

    void SetUp() override
    {
        PlayroomTest::SetUp();
        // The fountain and the giraffe need the room's own water and outfits, which the fixture's stand in for.
        DataManager& tables = DataManager::Instance();
        for (const auto& [unitId, behaviourId] :
             {std::pair{FountainUnit, FountainBehaviour}, {GiraffeUnit, GiraffeBehaviour}}) {
            tamuUnitItem row = *tables.GetTamuUnitItemByID(unitId);
            row.behaviourID = {behaviourId};
            tables.p_tamuUnit.Set(unitId, row);
            tables.p_tamuCustomBehaviour.Set(behaviourId, {});
        }
        // Copies each of the fixture's gifts to the id under which the giraffe hands one out,
        // changing the row's own id along with its key so that the two agree.
        for (const auto& [stand, unitId] : {std::pair{LeftGift, HiddenroomGiraffe_CB::LeftHandUnit},
                                            {RightGift, HiddenroomGiraffe_CB::RightHandUnit}}) {
            tamuUnitItem row = *tables.GetTamuUnitItemByID(stand);
            row.id = unitId;
            tables.p_tamuUnit.Set(unitId, row);
        }
        tables.p_tamuAudio.Set(HiddenroomFountain_CB::FallSound, *tables.p_tamuAudio.Get(Water));
        // Comes last, after the tables hold the rows changed above.
        Enter(Hideout);
    }

    /// Starts a drag there.
    void Pull(int finger, const std::string& unit, std::string_view path)
    {
        const Vec2 place = NodeOf(unit, path)->Position();
        Down(finger, place);
        Move(finger, place + Vec2(0, 0.2f));
        Step();
    }

    // Counts the live sounds instead of asking whether there is one, so that a sound started twice
    // shows up as 2.
    static std::ptrdiff_t Playing(int soundId)
    {
        return std::ranges::count_if(Audio().LiveSounds(),
                                     [soundId](const AudioClipBase& sound) { return sound.AudioCfgID() == soundId; });
    }

    /// As the back button leaves it.
    void LeaveAndComeBack()
    {
        Dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, &Scene());
        Enter(Porch);
        Enter(Hideout);
    }

    static bool FountainOn() { return Unit("fountain").As<HiddenroomFountain_CB>()->FountainState(); }
    static bool GiraffeShown() { return NodeOf("giraffe")->ActiveSelf(); }

    /// The wing beats of the butterflies of that bush that are out.
    static std::vector<std::string> Flying(const std::string& bush)
    {
        std::vector<std::string> wings;
        // Looks at the body of each butterfly, which is active only while it is out; an empty
        // result means that none is flying.
        for (Node* butterfly : NodeOf(bush, "butterfly")->Children())
            if (const Node* body = butterfly->Need("db"); body->ActiveSelf())
                wings.push_back(body->Get<Armature>()->State());
        return wings;
    }

    /// Each unit handed out that was made from that row.
    static std::size_t HandedOut(int unitId)
    {
        return std::ranges::count(Scene().SceneUnitDict.All<ITamuUnit>(), unitId, &ITamuUnit::UnitId);
    }
};

TEST_F(HiddenRoomTest, TheFountainTakesOneTapForEachFadeAndTheGiraffeComesAndGoesWithIt)
{
    EXPECT_FALSE(FountainOn());
    EXPECT_FALSE(GiraffeShown());

    TapOn("fountain", "origin");
    EXPECT_TRUE(FountainOn());
    EXPECT_TRUE(GiraffeShown());
    EXPECT_EQ(NodeOf("giraffe")->Get<Armature>()->State(), "hd1");
    EXPECT_TRUE(NodeOf("giraffe", "lh")->ActiveSelf());
    Wait(0.5f);
    // Half a second into the fade, so it is ignored; at 1.5 seconds the fountain is still on and
    // the next tap is taken.
    TapOn("fountain", "change");
    Wait(1);
    EXPECT_TRUE(FountainOn());

    TapOn("fountain", "change");
    // The state changes at the tap, but the giraffe stays until the fade is over: still there
    // after 0.9 seconds, gone after 1.1.
    EXPECT_FALSE(FountainOn());
    Wait(0.3f);
    TapOn("fountain", "origin");
    Wait(0.6f);
    EXPECT_TRUE(GiraffeShown());
    Wait(0.2f);
    EXPECT_FALSE(GiraffeShown());
    EXPECT_FALSE(FountainOn());
}

TEST_F(HiddenRoomTest, TheWaterIsHeardOnceWhileTheRoomIsShown)
{
    EXPECT_EQ(Playing(HiddenroomFountain_CB::FallSound), 1);
    Enter(Porch);
    Enter(Hideout);
    // Coming back must not start a second copy beside the first.
    EXPECT_EQ(Playing(HiddenroomFountain_CB::FallSound), 1);
    // With the reset sent before leaving, the water falls silent on the Porch and starts afresh on
    // return.
    Dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, &Scene());
    Enter(Porch);
    EXPECT_EQ(Playing(HiddenroomFountain_CB::FallSound), 0);
    Enter(Hideout);
    EXPECT_EQ(Playing(HiddenroomFountain_CB::FallSound), 1);
}

TEST_F(HiddenRoomTest, EachHandIsEmptiedOnceAndToOneFinger)
{
    Pull(0, "giraffe", "lh");
    Up(0);
    EXPECT_EQ(HandedOut(HiddenroomGiraffe_CB::LeftHandUnit), 0) << "hidden with the fountain off";

    TapOn("fountain", "origin");
    Pull(0, "giraffe", "lh");
    // Finger 0 has not let go of the left gift yet, so the right hand keeps its own.
    Pull(1, "giraffe", "rh");
    Up(1);
    Up(0);
    EXPECT_EQ(HandedOut(HiddenroomGiraffe_CB::LeftHandUnit), 1);
    EXPECT_EQ(HandedOut(HiddenroomGiraffe_CB::RightHandUnit), 0) << "a second finger is ignored";
    EXPECT_FALSE(NodeOf("giraffe", "lh")->ActiveSelf());

    // The first pull empties the hand and the second finds nothing to take, so the count below is
    // 1 and not 2.
    for (int round = 0; round < 2; ++round) {
        Pull(0, "giraffe", "rh");
        Up(0);
    }
    EXPECT_EQ(HandedOut(HiddenroomGiraffe_CB::RightHandUnit), 1);

    // Turns the fountain off, waits out the fade and turns it on again: the giraffe returns, but
    // its hands are not refilled.
    TapOn("fountain", "change");
    Wait(1.5f);
    TapOn("fountain", "origin");
    EXPECT_TRUE(GiraffeShown());
    EXPECT_FALSE(NodeOf("giraffe", "lh")->ActiveSelf());
    EXPECT_FALSE(NodeOf("giraffe", "rh")->ActiveSelf());
}

TEST_F(HiddenRoomTest, TheMonkeysTunePlaysOnceWhileAllDance)
{
    TapOn("monkey");
    TapOn("monkey_2");
    EXPECT_EQ(Playing(MonkeyTune), 0);
    TapOn("monkey_3");
    EXPECT_EQ(Playing(MonkeyTune), 1);
    EXPECT_EQ(NodeOf("monkey_3")->Get<Armature>()->State(), "dj");
    // One monkey that stops is enough to end the tune for all three.
    TapOn("monkey_2");
    EXPECT_EQ(Playing(MonkeyTune), 0);
    EXPECT_EQ(NodeOf("monkey_2")->Get<Armature>()->State(), "hd");
    TapOn("monkey_2");
    EXPECT_EQ(Playing(MonkeyTune), 1);

    // Shown again without leaving, and told again: the tune goes on as it was.
    TakeSounds();
    Enter(Hideout);
    Dispatch(ZQGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE);
    EXPECT_EQ(Playing(MonkeyTune), 1);
    // A tune stopped and started again would also count as one live sound, so the sounds played
    // since the list was emptied are checked too.
    EXPECT_THAT(TakeSounds(), Not(Contains(MonkeyTune)));

    // Ends the tune at once, while the monkeys stay set to dance: entering the room again starts
    // it without a tap.
    Dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, &Scene());
    EXPECT_EQ(Playing(MonkeyTune), 0);
    Enter(Porch);
    Enter(Hideout);
    EXPECT_EQ(Playing(MonkeyTune), 1);
}

TEST_F(HiddenRoomTest, AMonkeyThatGoesLeavesTheBand)
{
    TapOn("monkey_2");
    TapOn("monkey_3");
    Interact().DisposeUnit(Unit("monkey").UnitIndex());
    Step();
    // The two that are left both dance, but the disposal itself starts no tune. That takes another
    // change in the band.
    EXPECT_EQ(Playing(MonkeyTune), 0);

    // Off and on again, so that monkey_2 ends up dancing as before and its second tap completes
    // the band.
    TapOn("monkey_2");
    TapOn("monkey_2");
    EXPECT_EQ(Playing(MonkeyTune), 1) << "the next one leads";
    TapOn("monkey_3");
    EXPECT_EQ(Playing(MonkeyTune), 0);
}

TEST_F(HiddenRoomTest, ButterfliesComeOutOnlyForTheTrigger)
{
    TapOn("butterflies", "bush");
    // Longer than the 5.1 seconds within which the trigger must bring the first butterfly out.
    Wait(6);
    EXPECT_THAT(Flying("butterflies"), ElementsAre());
    EXPECT_FALSE(NodeOf("butterflies", "eff")->Get<ParticleSystem>()->IsPlaying());

    TapOn("butterflies", "trigger");
    EXPECT_TRUE(NodeOf("butterflies", "eff")->Get<ParticleSystem>()->IsPlaying());
    float waited = 0;
    // The limit of 6 seconds ends the loop when none comes, and the upper bound below then fails.
    while (Flying("butterflies").empty() && waited < 6) {
        Wait(0.1f);
        waited += 0.1f;
    }
    EXPECT_GE(waited, 0.9f);
    EXPECT_LE(waited, 5.1f);
    EXPECT_THAT(Flying("butterflies_2"), ElementsAre());
}

TEST_F(HiddenRoomTest, NoTwoButterfliesInTheAirBeatAlikeAndTheyLandAfterTheLastTap)
{
    TapOn("butterflies", "trigger");
    std::size_t most = 0;
    // Samples a minute of flight, 600 times 0.1 seconds. Sorting puts equal wing beats side by
    // side, which is what adjacent_find looks for.
    for (int sample = 0; sample < 600; ++sample) {
        Wait(0.1f);
        std::vector<std::string> wings = Flying("butterflies");
        most = std::max(most, wings.size());
        std::ranges::sort(wings);
        ASSERT_EQ(std::ranges::adjacent_find(wings), wings.end()) << testing::PrintToString(wings);
    }
    EXPECT_EQ(most, 4u) << "five butterflies, four wing beats";

    // Makes sure that at least one is in the air when the next tap calls them in.
    while (Flying("butterflies").empty())
        Wait(0.1f);
    TapOn("butterflies", "trigger");
    EXPECT_FALSE(NodeOf("butterflies", "eff")->Get<ParticleSystem>()->IsPlaying());
    Wait(1);
    EXPECT_THAT(Flying("butterflies"), Not(ElementsAre()));
    // A path and a fade make up a whole flight, so even a butterfly that set off just before the
    // tap is in by then.
    Wait(Butterflies_CB::PATH_ANIM_DURATION + Butterflies_CB::ALPHA_ANIM_DURATION);
    EXPECT_THAT(Flying("butterflies"), ElementsAre());
    // Outlasts the wait for a next butterfly, so one still due to set off would be seen.
    Wait(6);
    EXPECT_THAT(Flying("butterflies"), ElementsAre());
    // Each body must be back at its starting point, or the next flight would begin where this one
    // ended.
    for (Node* butterfly : NodeOf("butterflies", "butterfly")->Children())
        EXPECT_EQ(butterfly->Need("db")->LocalPosition(), Vec3(0));
}

TEST_F(HiddenRoomTest, ABushThatGoesInMidFlightLeavesTheOtherAllItsWings)
{
    TapOn("butterflies", "trigger");
    TapOn("butterflies_2", "trigger");
    Wait(12);
    ASSERT_THAT(Flying("butterflies_2"), Not(ElementsAre()));
    // Goes while its butterflies hold wing beats. Unless those are given back, the other bush
    // could not get all four into the air below.
    Interact().DisposeUnit(Unit("butterflies_2").UnitIndex());
    Step();

    std::size_t most = 0;
    for (int sample = 0; sample < 400; ++sample) {
        Wait(0.1f);
        most = std::max(most, Flying("butterflies").size());
    }
    EXPECT_EQ(most, 4u);
}

}
}
