/*
 * Runs animators, armatures and videos through stepped time and compares poses, states and the
 * order of their events. The fixture makes one toy and lets its animator, its armature and the
 * waiting routines write into the same string, so their order can be compared as text. A trigger
 * or Play starts a clip, and Step (frames, 60 to the second) or Wait (seconds) moves it on. Poses
 * at a fraction of a clip are compared with a tolerance, while most poses at rest must match
 * exactly.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace confetti {
namespace {

class ClipTest : public EngineTest {
protected:
    ClipTest()
    {
        animator->Event.Add(&engine, [this](const std::string& name) { story += name + " "; });
        armature->Event.Add(&engine, [this](const std::string& name) { story += name + " "; });
        // The exclamation mark tells a completed clip from an event, so "wave! " is an end and "up
        // " an event on the way.
        armature->Completed.Add(&engine, [this](const std::string& name) { story += name + "! "; });
    }

    float ArmAngle() const { return armature->Bone("arm")->LocalAngles().z; }

    // The name is taken by value because the routine outlives the call: a reference to the
    // caller's temporary would dangle once the routine has been suspended.
    Routine Await(std::string clip)
    {
        co_await animator->Finished(clip);
        story += "after-" + clip + " ";
    }

    // Stands before the members below because they are looked up in it, and members are
    // initialised in the order of their declaration. The constructor's body then finds them all
    // set.
    Node* toy = Instantiate("animation/toy");
    Node* lid = toy->Need("lid");
    Animator* animator = toy->Get<Animator>();
    Armature* armature = toy->Need<Armature>("figure");
    std::string story;
};

TEST_F(ClipTest, AClipPosesItsNodesAndTheNextPutsThemBack)
{
    const Vec3 drawn = lid->LocalPosition();
    const SpritePtr picture = lid->Get<Renderer>()->sprite;
    Node* gem = toy->Need("gem");
    // Either alpha alone can hide the gem, so their product is what counts.
    EXPECT_EQ(gem->Get<Tint>()->color.a * gem->Get<Renderer>()->color.a, 0);

    animator->SetTrigger("open");
    // Stops one frame short of half a second; the gem must appear in the 30th frame and not
    // before.
    Step(29);
    EXPECT_FALSE(gem->ActiveSelf());
    Step();
    EXPECT_TRUE(gem->ActiveSelf());
    EXPECT_NEAR(lid->LocalAngles().z, -45, 1e-3);
    EXPECT_LT(glm::distance(lid->LocalPosition(), drawn + Vec3(0.5f, 1, 0)), 1e-4);
    // Long enough for the opening to end and for the next state to follow without a trigger.
    Wait(2);
    EXPECT_EQ(animator->State(), "opened");
    EXPECT_EQ(lid->LocalAngles().z, -90);
    EXPECT_EQ(lid->Get<Renderer>()->sprite, gem->Get<Renderer>()->sprite);
    EXPECT_EQ(gem->Get<Tint>()->color.a * gem->Get<Renderer>()->color.a, 1);
    EXPECT_FALSE(lid->Get<Collider2D>()->IsEnabled());

    animator->SetTrigger("close");
    Wait(0.25f);
    // A quarter of the way back from -90 to 0: -90 * 0.75 = -67.5.
    EXPECT_NEAR(lid->LocalAngles().z, -67.5f, 1e-3);

    // No step follows, so the trigger itself must put back all that the clips changed: place,
    // picture, collider and gem.
    animator->SetTrigger("idle");
    EXPECT_EQ(lid->LocalPosition(), drawn);
    EXPECT_EQ(lid->Get<Renderer>()->sprite, picture);
    EXPECT_TRUE(lid->Get<Collider2D>()->IsEnabled());
    EXPECT_FALSE(gem->ActiveSelf());
}

TEST_F(ClipTest, AFinishedClipIsSeenBeforeItsNextAndWaitsAlwaysEnd)
{
    animator->SetTrigger("open");
    // Started first although its clip ends second, so the order in the story comes from the clips
    // and not from the starts.
    StartRoutine(&engine, Await("opened"));
    StartRoutine(&engine, Await("open"));
    Step(60);
    EXPECT_TRUE(animator->HasFinished("open"));
    Step(2);
    // Nothing steps between this start and the comparison, so waiting for a clip that has already
    // finished must end at once.
    StartRoutine(&engine, Await("open"));
    EXPECT_EQ(story, "creak after-open after-opened after-open ");

    story.clear();
    animator->SetTrigger("close");
    StartRoutine(&engine, Await("close"));
    // Cuts off the closing clip after no time at all. Its waiter must still be let go, or it would
    // wait for an end that cannot come.
    animator->SetTrigger("hop");
    StartRoutine(&engine, Await("hop"));
    Step();
    // Takes the animator away under the second waiter. The pointers into the toy must not be used
    // after this; the story belongs to the fixture.
    toy->Destroy();
    Step();
    EXPECT_EQ(story, "after-close after-hop ");
}

TEST_F(ClipTest, ATriggerRestartsItsClipUnlessItLoops)
{
    // The opening clip starts again from 0, while the looping hop ignores its own trigger and
    // stays at 0.5.
    for (const auto& [clip, time] : {std::pair{"open", 0.0f}, {"hop", 0.5f}}) {
        animator->SetTrigger(clip);
        Wait(0.5f);
        animator->SetTrigger(clip);
        EXPECT_NEAR(animator->NormalizedTime(), time, 1e-4) << clip;
    }
    // An unknown trigger gives one error and leaves the state as it was.
    animator->SetTrigger("dance");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(animator->State(), "hop");
}

TEST_F(ClipTest, CodeMayPlaceANodeThatAClipMoves)
{
    animator->SetTrigger("hop");
    Wait(0.25f);
    // The clip's move is added to the place that code sets: half a second into the hop it is 1 up,
    // so y is 3 + 1 = 4. The idle state then returns to the new place, not to the one from the
    // prefab.
    toy->SetLocalXY({7, 3});
    Wait(0.25f);
    EXPECT_LT(glm::distance(toy->LocalPosition(), Vec3(7, 4, 0)), 1e-4);
    animator->SetTrigger("idle");
    EXPECT_EQ(toy->LocalPosition(), Vec3(7, 3, 0));
}

TEST_F(ClipTest, InAPanelAMoveIsInPixelsAndOutlastsANewLayout)
{
    Node* panel = Instantiate("animation/film");
    Wait(1);
    panel->Get<RectTransform>()->SetSize({2520, 1080});
    Wait(1);
    // Half the new width is 1260, so the ball is expected at -1260 + 300 = -960, which follows the
    // new size and not the old one.
    EXPECT_NEAR(panel->Need("ball")->LocalPosition().x, -1260 + 100 + 200, 1e-2);
}

TEST_F(ClipTest, ACloneGoesOnWithItsOwnNodesWhileTheInactiveOriginalRests)
{
    animator->SetTrigger("open");
    Wait(0.5f);
    Node* copy = toy->Clone();
    toy->SetActive(false);
    Wait(2);
    EXPECT_NEAR(lid->LocalAngles().z, -45, 1e-3);
    EXPECT_EQ(copy->Need("lid")->LocalAngles().z, -90);
    // The clone was made half open, yet idle brings its lid to 0: it knows the pose from before
    // the clip and not just the one it was copied in.
    copy->Get<Animator>()->SetTrigger("idle");
    EXPECT_EQ(copy->Need("lid")->LocalAngles().z, 0);

    // The original goes on where it stopped, so half a second is enough to finish.
    toy->SetActive(true);
    Wait(0.5f);
    EXPECT_TRUE(animator->HasFinished("open"));
}

TEST_F(ClipTest, AnArmatureRaisesEventsInEachPassAndCompletesAfterTheLast)
{
    // A pass at full speed lasts one second. In 2.5 seconds the clip's own count gets through two
    // passes and into a third without completing, and half speed gets through one and a quarter.
    // At -1 a pass runs from the end, so its events are reversed.
    const std::tuple<int, float, const char*> cases[] = {
        {1, 1, "up down wave! "},
        {2, 1, "up down up down wave! "},
        {1, -1, "down up wave! "},
        {Armature::OwnCount, 1, "up down up down up "},
        {Armature::Endless, 0.5f, "up down up "},
    };
    for (const auto& [count, timeScale, expected] : cases) {
        story.clear();
        armature->SetTimeScale(timeScale);
        armature->Play("wave", count);
        Wait(2.5f);
        EXPECT_EQ(story, expected);
    }
}

TEST_F(ClipTest, AnArmatureTurnsRoundHoldsAndFades)
{
    armature->Play("wave", 1);
    Wait(0.5f);
    armature->SetTimeScale(-1);
    Wait(0.25f);
    EXPECT_NEAR(ArmAngle(), -22.5f, 1e-3);
    Wait(0.25f);
    // Turned round halfway, the clip raises "up" again on its way back and completes at its start,
    // without having reached "down".
    EXPECT_EQ(story, "up up wave! ");

    // Holding the clip at its end raises no event and no completion, however long it lasts.
    armature->Hold("wave", 1);
    Wait(2);
    EXPECT_EQ(story, "up up wave! ");
    EXPECT_LT(glm::distance(armature->BonePosition(armature->Bone("hand")), Vec2(0, -1)), 1e-4);

    armature->FadeIn("rest", 0.5f);
    Wait(0.25f);
    // Halfway through the fade the arm is halfway between the held -90 and the 0 of the new clip.
    EXPECT_NEAR(ArmAngle(), -45, 1e-3);
    Wait(0.3f);
    EXPECT_EQ(ArmAngle(), 0);
}

TEST_F(ClipTest, AClipReplacedFromItsLastEventDoesNotComplete)
{
    // Runs after the fixture's listener, so "down" is in the story before the clip is replaced.
    armature->Event.Add(&engine, [this](const std::string& name) {
        if (name == "down")
            armature->Play("rest");
    });
    armature->Play("wave", 1);
    Wait(2);
    EXPECT_EQ(story, "up down ");
}

TEST_F(ClipTest, AVideoPlaysToItsEndOnceOrFails)
{
    VideoPlayer* video = Node::Create("video")->Add<ClipVideoPlayer>();
    video->Ended.Add(&engine, [this] { story += "ended "; });
    video->Failed.Add(&engine, [this] { story += "failed "; });
    video->SetClip("animation/film");
    EXPECT_EQ(video->Length(), 2);
    video->Prepare();
    // Preparing takes steps, so it cannot be done right after the call.
    EXPECT_FALSE(video->IsPrepared());
    Wait(1);
    EXPECT_TRUE(video->IsPrepared());

    video->Play();
    Wait(1);
    video->Pause();
    // Longer than the whole video, so a pause that let time run on would show in the position.
    Wait(3);
    EXPECT_NEAR(video->Position(), 1, 1e-4);
    video->Play();
    Wait(3);
    EXPECT_EQ(story, "ended ");

    video->SetClip("animation/missing");
    // Played without Prepare: the missing clip is reported by the signal and leaves the player
    // stopped.
    video->Play();
    Wait(1);
    EXPECT_EQ(story, "ended failed ");
    EXPECT_FALSE(video->IsPlaying());
}

}
}
