/*
 * Plays with small toys through simulated fingers and checks sprites, animation states, sounds and
 * holders after timed waits. The ToyTest cases take the room as the fixture sets it up, while
 * SpawnerTest first changes the unit tables so that the cart gets a spawner made for the test. The
 * lengths of the waits matter, since several toys refuse a tap until their current move is over.
 */
#include "support/ToyroomTest.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "config/DataManager.h"
#include "engine/core/Resources.h"
#include "framework/audio/Sounds.h"
#include "props/common/DragOutSpawner.h"
#include "props/common/TapToys.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using ToyTest = ToyroomTest;

TEST_F(ToyTest, APictureGoesRoundAndItsSpritesOutliveIt)
{
    const SpriteRenderer* target = NodeOf("picture", "target")->Get<SpriteRenderer>();
    // Three pictures and four taps: the last tap has to come round to the first picture again.
    for (const char* path : {"modify/Jt_wu1_7", "modify/Jt_wu1_6", "modify/Jt_wu1_5", "modify/Jt_wu1_7"}) {
        TapOn("picture");
        ASSERT_TRUE(target->sprite);
        EXPECT_EQ(target->sprite, Resources::Load<Sprite>(path)) << path;
    }
    // Taken before the disposal, because target must not be read once its unit is gone.
    const SpritePtr shared = target->sprite;
    Interact().DisposeUnit(Unit("picture").UnitIndex());
    Step();
    EXPECT_EQ(Resources::Load<Sprite>("modify/Jt_wu1_7"), shared);
}

TEST_F(ToyTest, AFigureFinishesItsTurnBeforeTheNextAlsoAcrossAVisit)
{
    const Armature* figure = NodeOf("figure")->Get<Armature>();
    TapOn("figure");
    EXPECT_EQ(figure->State(), "tap");
    EXPECT_THAT(TakeSounds(), Contains(Sound::PieceFlies));
    TapOn("figure");
    EXPECT_THAT(TakeSounds(), Not(Contains(Sound::PieceFlies)));

    Enter(Porch);
    // A whole second passes here without the closing sound, so the turn stands still while its
    // scene is parked and goes on only after the return.
    Wait(1);
    EXPECT_THAT(TakeSounds(), Not(Contains(Sound::PieceUsed)));
    Enter(Toyroom);
    Wait(0.6f);
    EXPECT_EQ(figure->State(), "idle");
    EXPECT_THAT(TakeSounds(), Contains(Sound::PieceUsed));
    TapOn("figure");
    EXPECT_EQ(figure->State(), "tap");
}

TEST_F(ToyTest, ADragIsNoTapWhateverASecondFingerDoes)
{
    const std::map<std::string, std::function<bool()>> toys = {
        {"sparkler", [] { return NodeOf("sparkler", "flare")->Get<ParticleSystem>()->IsPlaying(); }},
        {"candle", [] { return !NodeOf("candle", "target")->ActiveSelf(); }},
    };
    for (const auto& [name, isSwitched] : toys) {
        // Finger 0 drags the toy while finger 1 rests on it. Lifting the dragging finger must
        // switch nothing; lifting the one that stayed put counts as the tap.
        Grab(0, Unit(name));
        Down(1, NodeOf(name)->Position());
        Up(0);
        EXPECT_FALSE(isSwitched()) << name;
        Up(1);
        EXPECT_TRUE(isSwitched()) << name;
        Wait(1);
        TapOn(name);
        EXPECT_FALSE(isSwitched()) << name;
    }
}

TEST_F(ToyTest, StarsStartInTurnAndStopTogether)
{
    const auto dancing = [] {
        return std::ranges::count_if(NodeOf("stars")->GetAllInChildren<Animator>(), &Animator::IsEnabled);
    };
    TapOn("stars");
    EXPECT_EQ(dancing(), 0);
    Wait(0.2f);
    EXPECT_EQ(dancing(), 1);
    // Falls while the stars are still starting one by one and is ignored: the count goes on from 1
    // to 3 instead of dropping to 0.
    TapOn("stars");
    Wait(0.3f);
    EXPECT_EQ(dancing(), 3);
    TapOn("stars");
    EXPECT_EQ(dancing(), 0);
}

TEST_F(ToyTest, EachBulbSwitchesByItself)
{
    const auto isOn = [](const std::string& bulb) {
        const bool on = NodeOf("bulbs", bulb + "/mask")->ActiveSelf();
        EXPECT_EQ(NodeOf("bulbs", bulb + "/flare")->Get<ParticleSystem>()->IsPlaying(), on);
        return on;
    };
    for (const bool on : {true, false}) {
        TapOn("bulbs", "light/b");
        EXPECT_FALSE(isOn("light/a"));
        EXPECT_EQ(isOn("light/b"), on);
    }
}

TEST_F(ToyTest, ABalloonBurstsOnceUnderTwoFingersAndGrowsAgain)
{
    const Node* balloon = NodeOf("balloons", "balloons/b");
    EXPECT_EQ(balloon->Get<SpriteRenderer>()->sprite, Resources::Load<Sprite>("images/tamuscene/lawn/Caodi_qiqiu_7"));

    // Finger 1 is already on the balloon when the tap comes, so two fingers are lifted from it,
    // yet only one burst may sound.
    Down(1, balloon->Position());
    TapOn("balloons", "balloons/b");
    Up(1);
    EXPECT_THAT(TakeSounds(), Contains(AnyOfArray(Sound::BalloonBursts)).Times(1));
    Wait(1.9f);
    EXPECT_EQ(balloon->LocalScale(), Vec3(0));
    EXPECT_EQ(NodeOf("balloons", "balloons/a")->LocalScale(), Vec3(1));

    // About 2.4 seconds after the burst the balloon is still growing and this tap does nothing;
    // half a second later it has its full size and can burst again.
    Wait(0.5f);
    TapOn("balloons", "balloons/b");
    Wait(0.5f);
    EXPECT_EQ(balloon->LocalScale(), Vec3(1));
    TapOn("balloons", "balloons/b");
    EXPECT_EQ(balloon->LocalScale(), Vec3(0));
}

TEST_F(ToyTest, ARowsTurnAndScaleAreSetAtEveryEntry)
{
    // Loads the row once more before the scene is entered again. The values must be set and not
    // added up: the turn stays 15, not 30, and the scale 2, not 4.
    Unit("tilted").LoadUnitBaseData();
    Enter(Porch);
    Enter(Toyroom);
    EXPECT_EQ(NodeOf("tilted")->LocalAngles(), Vec3(0, 0, 15));
    EXPECT_EQ(NodeOf("tilted")->LocalScale(), Vec3(2, 2, 1));
}

TEST_F(ToyTest, OneGroupOfHoldersInUseShutsTheOther)
{
    // Drops the thing on the holder's trigger and tells whether the holder contains it a second
    // later.
    const auto takes = [this](const std::string& holder, const std::string& thing) {
        Drop(Unit(thing), NodeOf(holder, "trigger")->Get<Collider2D>()->InnerPoint());
        Wait(1);
        return Unit(holder).ContainedUnits().Contains(Unit(thing).UnitIndex());
    };
    // The stools are one group and the sofa the other. A bun on stool_2 shuts the sofa, also after
    // a visit to the Porch.
    EXPECT_TRUE(takes("stool_2", "bun"));
    Enter(Porch);
    Enter(Toyroom);
    EXPECT_FALSE(takes("sofa", "bun_2"));

    // Carrying the bun off empties the stools, which opens the sofa; once bun_2 lies there, the
    // stools are shut in their turn.
    Drop(Unit("bun"), At(1200, 900));
    Wait(1);
    EXPECT_TRUE(takes("sofa", "bun_2"));
    EXPECT_FALSE(takes("stool", "bun"));
}

constexpr int FreshBun = 29001;
constexpr int Cart = 29003;
constexpr int CartBehaviour = 79501;

class BunCart final : public DragOutSpawner {
public:
    using DragOutSpawner::DragOutSpawner;

private:
    // A drag that starts on another part, such as the wheel, gets Nothing and so hands out no
    // unit.
    int UnitIdAt(const Node& grip) const override { return grip.name == "buns" ? FreshBun : Nothing; }
};

class SpawnerTest : public ToyroomTest {
protected:
    void SetUp() override
    {
        // Calls PlayroomTest's SetUp, not ToyroomTest's, and enters the room last, so that the
        // row, the behaviour and its class are in place before that.
        PlayroomTest::SetUp();
        DataManager& tables = DataManager::Instance();
        // Changes a copy of the row and stores it back, which keeps its other columns.
        tamuUnitItem row = *tables.GetTamuUnitItemByID(Cart);
        row.behaviourID = {CartBehaviour};
        tables.p_tamuUnit.Set(Cart, row);
        tables.p_tamuCustomBehaviour.Set(CartBehaviour, {});
        const BehaviourClass classes[] = {BehaviourClass::Of<BunCart>("BunCart", TypeOf<ECustomType>(CartBehaviour))};
        TamuInteractUtils::AddClasses(classes);
        Enter(Toyroom);
    }

    /// Starts a drag on that part of the cart.
    void Pull(int finger, std::string_view part)
    {
        const Vec2 place = NodeOf("cart", part)->Position();
        Down(finger, place);
        Move(finger, place + Vec2(0, 0.2f));
        Step();
    }

    /// For each bun that was handed out, whether a finger has it.
    static std::vector<bool> Buns()
    {
        std::vector<bool> held;
        for (const auto* thing : Scene().SceneUnitDict.All<TamuDraggerDecorator>())
            if (thing->UnitId() == FreshBun)
                held.push_back(thing->IsDragged());
        return held;
    }
};

TEST_F(SpawnerTest, HandsOutOneThingForEachDragToOneFingerAtATime)
{
    TapOn("cart", "buns");
    Pull(0, "wheel");
    Up(0);
    EXPECT_THAT(Buns(), ElementsAre());

    Pull(0, "buns");
    Carry(0, Unit("fresh-bun"), At(1400, 1030));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Finger 0 still holds its bun, so neither of these pulls by finger 1 may hand out
        // another.
        Pull(1, "buns");
        Up(1);
    }
    EXPECT_THAT(Buns(), ElementsAre(true));
    Up(0);
    EXPECT_EQ(Unit("plate_2").ContainedUnits().FindById(FreshBun), &Unit("fresh-bun"));

    Pull(1, "buns");
    // Leaves in the middle of a drag. The bun must not stay held, nor the cart go on waiting for
    // finger 1.
    Enter(Porch);
    Up(1);
    Enter(Toyroom);
    Pull(0, "buns");
    // The bun on the plate, the one dropped by leaving, and the one finger 0 has now.
    EXPECT_THAT(Buns(), ElementsAre(false, false, true));
}

}
}
