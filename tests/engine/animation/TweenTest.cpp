/*
 * Checks tweens by stepping the engine and looking at the node they move and at a string their
 * callbacks write to. A tween belongs to an owner and mostly to a target, and runs in the engine's
 * passes, so nothing moves between steps unless Complete is called. Single tweens come first, then
 * sequences, paths and routines that wait for tweens.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace confetti {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return node->LocalPosition().x; }

    Object owner;
    Node* node = Node::Create("node");
    std::string story;
};

TEST_F(TweenTest, StartsFromWhereTheNodeIsAfterItsDelayAndLandsExactly)
{
    // The delay takes 30 steps and the move 6. The node is inactive all the while, which must not
    // hold the tween up.
    const Tween tween = LocalMoveXTo(&owner, node, 0.7f, 0.1f).SetDelay(0.5f).OnComplete([&] { story += "done"; });
    node->SetActive(false);
    Step(20);
    // Moved during the delay: the start is read when the delay is over, so the way is from -3.3 to
    // 0.7. After 33 steps half the time is gone and x is -3.3 + 0.75 * 4 = -0.3.
    node->SetLocalXY({-3.3f, 5});
    Step(13);
    EXPECT_NEAR(X(), -0.3f, 1e-4) << "three quarters of the way at half time";
    Step(2);
    EXPECT_TRUE(tween.IsRunning());
    Step();
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(node->LocalPosition(), Vec3(0.7f, 5, 0));
    EXPECT_EQ(story, "done");
}

TEST_F(TweenTest, OneOfZeroLengthCompletesInTheNextPass)
{
    // The callback is attached after the tween is made, so completing at once would be too early
    // for it.
    ScaleTo(&owner, node, Vec3(2), 0).OnComplete([&] { story += "done"; });
    EXPECT_EQ(story, "");
    Step();
    EXPECT_EQ(story, "done");
    EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, OnlyCompletingRunsTheCallback)
{
    const auto start = [&](const Object* by, Node* moved, char name) {
        return LocalMoveXTo(by, moved, 1, 1).OnComplete([this, name] { story += name; });
    };
    Object shortLived;
    Node* doomed = Node::Create("doomed");
    auto* renderer = node->Add<SpriteRenderer>();
    // These two move the same node, so x stands still later only if both have ended.
    const Tween killed = start(&owner, node, 'k'), orphaned = start(&shortLived, node, 'o');
    const Tween aimless = start(&owner, doomed, 'a');
    // Its long delay has hardly begun when it is completed, so Complete must skip the delay and
    // set the final alpha.
    const Tween completed = FadeTo(&owner, renderer, 0.25f, 1).SetDelay(5).OnComplete([&] { story += 'c'; });
    Step(10);
    const float stoppedAt = X();

    killed.Kill();
    shortLived.Expire();
    doomed->Destroy();
    // Complete must do nothing for a tween that was killed, lost its owner or its target, has
    // already completed, or is an empty handle. Hence the one "c".
    for (const Tween& tween : {killed, orphaned, aimless, completed, completed, Tween()})
        tween.Complete();
    EXPECT_EQ(renderer->color, Color(1, 1, 1, 0.25f));
    // Longer than the delay and length of any of them, so one still alive would show.
    Wait(7);
    EXPECT_EQ(story, "c");
    EXPECT_EQ(X(), stoppedAt);
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTweenAndStartOthers)
{
    Tween tween = LocalMoveXTo(&owner, node, 1, 1);
    // The tween is completed from its own update, and its handle is overwritten from its own
    // completion, while the engine is still in the pass. The 40 new ones must wait for a later
    // pass and then call back once each.
    tween.OnUpdate([&] { tween.Complete(); }).OnComplete([&] {
        for (int i = 0; i < 40; ++i)
            tween = ValueTo(&owner, 0.0f, 1.0f, 0, [&](float) { story += '.'; });
    });
    Step();
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(story, "");
    Step(2);
    EXPECT_EQ(story.size(), 40u);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsPartsFromTheirFirstValues)
{
    // One round lasts 3 seconds: x goes to 2, then to 6 while y goes to 1 in half that time, then
    // comes a second of rest and the callback. At 1.5 seconds x is halfway from 2 to 6, which is
    // 4.
    const Tween sequence = Sequence(&owner)
                               .Append(LocalMoveXTo(&owner, node, 2, 1).OnComplete([&] { story += 'a'; }))
                               .Append(LocalMoveXTo(&owner, node, 6, 1).SetEase(Ease::Linear))
                               .Join(LocalMoveYTo(&owner, node, 1, 0.5f))
                               .AppendInterval(1)
                               .AppendCallback([&] { story += 'b'; })
                               .SetLoops(Tween::Endless);
    Wait(1.5f);
    EXPECT_EQ(node->LocalPosition(), Vec3(4, 1, 0));
    Wait(1.4f);
    EXPECT_EQ(story, "a");
    Wait(0.6f);
    EXPECT_EQ(story, "ab");
    // Half a second into the second round x is three quarters of the way from 0 to 2, so the part
    // starts from its first value and not from 6.
    EXPECT_FLOAT_EQ(X(), 1.5f);

    // Finishes the round under way, with both its callbacks, and ends the loop: the 4 seconds
    // after it would hold a whole further round.
    sequence.Complete();
    Wait(4);
    EXPECT_EQ(story, "abab");
    EXPECT_EQ(X(), 6);
}

TEST_F(TweenTest, PathsAreWalkedAtAnEvenSpeedThroughTheirPoints)
{
    // The way is 3 + 1 = 4 long in 4 seconds, so after 3.5 the node is half up the second leg,
    // facing up at 90 degrees.
    LocalMoveAlong(&owner, node, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 4, PathType::Straight, PathFacing::Ahead)
        .SetEase(Ease::Linear);
    Wait(3.5f);
    EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(3, 0.5f, 0)), 1e-4);
    EXPECT_NEAR(node->LocalAngles().z, 90, 1e-3);

    Node* flier = Node::Create("flier");
    // The node's own place is the start of the path, so the two points make two legs and the first
    // point is reached at half time.
    MoveAlong(&owner, flier, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    Wait(0.25f);
    EXPECT_GT(flier->Position().y, flier->Position().x + 0.05f) << "it bows out from the straight line";
    Wait(0.25f);
    EXPECT_LT(glm::distance(flier->Position(), Vec3(1, 1, 0)), 1e-3);
    Wait(0.5f);
    EXPECT_EQ(flier->Position(), Vec3(2, 0, 0));
}

// Owner, node and story are used after each wait, so they must outlive the routine.
Routine ThereAndBack(const Object* owner, Node* node, std::string& story)
{
    co_await MoveTo(owner, node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&story] { story += "there "; });
    const std::vector<Vec3> points{{1, 1, 0}, {2, 0, 0}};
    co_await MoveAlong(owner, node, points, 0.1f);
    co_await Sequence(owner).AppendInterval(0.1f).Append(MoveTo(owner, node, Vec3(0), 5));
    story += "back";
}

TEST_F(TweenTest, ARoutineWaitsUntilATweenEndsOrIsKilled)
{
    StartRoutine(&owner, ThereAndBack(&owner, node, story));
    // The first three waits take 0.7 seconds, so the routine is now within the move of 5 seconds.
    Wait(2);
    EXPECT_EQ(story, "there ");
    // Ends the tweens but not the routine, which belongs to the same owner and must go on to its
    // last line.
    KillTweensOf(&owner);
    Step();
    EXPECT_EQ(story, "there back");
}

}
}
