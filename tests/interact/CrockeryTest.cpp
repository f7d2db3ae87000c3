/*
 * Drives cups, a teapot, a glass, a watering can and plates with simulated fingers, and checks
 * what gets filled, drunk, watered or carried. The pouring and drinking helpers move finger 0, so
 * a test has to grab something with it before calling them. Results are read from the nodes and
 * sprites that are shown, from events and from the sounds that were played or are looping.
 */
#include "support/ToyroomTest.h"

#include "behaviours/Containers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "framework/Extensions.h"
#include "framework/audio/Sounds.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using EWaterState = TamuDraggerWaterContainer::EWaterState;

constexpr int SpareCup = 29002;

class CrockeryTest : public ToyroomTest {
protected:
    // Reads the node that shows the filling, thus what a player sees and not the container's
    // state.
    static bool IsFull(const std::string& cup) { return NodeOf(cup, "full")->ActiveSelf(); }

    /// Holds what finger 0 carries so that its stream comes down on the unit.
    void PourOn(const std::string& unit)
    {
        // The finger stops 1.5 to the right of a point inside the target's drag collider and 0.8
        // above it, as the stream comes down beside the carried vessel.
        Move(0, Unit(unit).As<TamuDraggerDecorator>()->DragCollider->InnerPoint() + Vec2(1.5f, 0.8f));
        Wait(0.5f);
    }

    /// Tells whether the doll drank what finger 0 carries.
    bool Offer()
    {
        const Object listener;
        bool drank = false;
        Listen(EGameEvent::START_DRINK, &listener, [&drank] { drank = true; });
        // A carried thing rides above its finger, so the finger goes 0.93 below the mouth to bring
        // the cup up to it.
        Move(0, FindHelper::FindChild(NodeOf("amara"), "mouse")->Get<Collider2D>()->InnerPoint() - Vec2(0, 0.93f));
        Wait(0.2f);
        return drank;
    }
};

TEST_F(CrockeryTest, ATeapotFillsOnlyTheListedCupUnderItsSpout)
{
    EXPECT_FALSE(IsFull("cup"));
    Grab(0, Unit("pot"));
    EXPECT_EQ(NodeOf("pot")->Get<Animator>()->State(), "pour");
    // The mug gets the stream first and has to stay empty, so the single filling sound can come
    // from the cup alone.
    PourOn("mug");
    PourOn("cup");
    Up(0);
    EXPECT_EQ(NodeOf("pot")->Get<Animator>()->State(), "antipour");
    EXPECT_TRUE(IsFull("cup"));
    EXPECT_FALSE(IsFull("cup_2"));
    EXPECT_FALSE(IsFull("mug"));
    EXPECT_THAT(TakeSounds(), testing::Contains(Sound::CupFilled).Times(1));
}

TEST_F(CrockeryTest, ACupKeepsItsFingerAndOnlyTheCarriedOneIsDrunk)
{
    Grab(0, Unit("pot"));
    PourOn("cup");
    PourOn("cup_2");
    Up(0);

    Grab(0, Unit("cup"));
    // A second finger that picks up something else must not make finger 0 lose the cup.
    Grab(1, Unit("bun"));
    EXPECT_TRUE(Offer());
    EXPECT_FALSE(IsFull("cup"));
    // The other cup is just as full but nobody carries it, so the doll leaves it alone.
    EXPECT_TRUE(IsFull("cup_2"));
    Up(0);
    EXPECT_FALSE(Unit("cup").As<TamuDraggerDecorator>()->IsDragged());
}

TEST_F(CrockeryTest, ACupThatIsMadeLateOrInNoSceneStartsEmpty)
{
    // The null scene stands for a unit that belongs to no scene.
    for (AbsTamuScene* scene : {&Scene(), static_cast<AbsTamuScene*>(nullptr)}) {
        const ITamuUnit* cup = TamuInteractUtils::MakeUnit(SpareCup, scene);
        EXPECT_EQ(cup->As<TamuDraggerWaterContainer>()->WaterState(), EWaterState::Empty);
        EXPECT_FALSE(cup->TrsTamu()->Need("full")->ActiveSelf());
    }
    // Leaving the scene has to work with both of these cups around.
    Enter(Porch);
}

TEST_F(CrockeryTest, AGlassShowsItsJuiceAndIsDrunkOnlyWhileFull)
{
    const ITamuUnit& glass = Unit("glass");
    const SpriteRenderer* juice = NodeOf("glass", "juice")->Get<SpriteRenderer>();
    const auto pour = [&glass](int fruit) {
        // Goes straight to the glass, with its own id in the list and its own collider as the
        // place that is hit, so no pouring vessel is needed.
        Dispatch(ZQGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER,
                 {{glass.UnitId()}, glass.AllColliders().front().Get(), fruit});
    };
    pour(Fruit::Grapes);
    EXPECT_EQ(juice->sprite, Resources::Load<Sprite>("images/tamuscene/lawn/Cao_shiwu_44"));

    Grab(0, glass);
    EXPECT_TRUE(Offer());
    EXPECT_FALSE(juice->sprite);
    Wait(4);
    // The glass has been at the mouth since it was emptied, and being empty it is not drunk again.
    EXPECT_FALSE(Offer());

    pour(Fruit::Grapes);
    // The same fruit shows another picture this time, when the glass has been drunk from once and
    // is still held.
    EXPECT_EQ(juice->sprite, Resources::Load<Sprite>("images/tamuscene/lawn/Cao_shiwu_51"));
    EXPECT_TRUE(Offer());
}

TEST_F(CrockeryTest, ACanWatersEveryTenthStepUntilItsSceneIsLeft)
{
    const Object soil;
    int waterings = 0;
    Grab(0, Unit("can"));
    PourOn("mug");
    // Listening starts after the can is in place, so just the second that follows is counted. Six
    // waterings fit one in every ten steps at 60 steps a second. Wet colliders that are not the
    // mug's add nothing.
    Listen(ZQGameEvent::TRY_TO_WATERING_SOIL, &soil,
           [&waterings](const Collider2D* wet) { waterings += Unit("mug").Owns(wet); });
    Wait(1);
    EXPECT_EQ(waterings, 6);
    EXPECT_TRUE(IsLooping(Sound::StoryTune));

    Enter(Porch);
    // The finger is still down here; the change of scene alone has to end the tune.
    EXPECT_FALSE(IsLooping(Sound::StoryTune));
}

TEST_F(CrockeryTest, APlateTakesFoodOrOnePlateAndCarriesThem)
{
    const ITamuUnit& plate = Unit("plate");
    // Drops the thing a little above the plate, x to the side of its middle, and tells whether the
    // plate carries it half a second later.
    const auto takes = [&](const std::string& thing, float x) {
        Drop(Unit(thing), Vec2(plate.TrsTamu()->Position()) + Vec2(x, 0.15f));
        Wait(0.5f);
        return Unit(thing).Carrier() && Unit(thing).Carrier()->UnitIndex() == plate.UnitIndex();
    };
    EXPECT_FALSE(takes("mug", 0));
    Drop(Unit("mug"), At(690, 1000));
    EXPECT_TRUE(takes("bun", -0.55f));

    Drop(plate, At(1000, 900));
    // The bun was put 0.55 left of the middle and keeps that distance when the plate is moved.
    EXPECT_NEAR(FootOf(Unit("bun")).x, At(1000, 900).x - 0.55f, 0.05f);

    EXPECT_TRUE(takes("plate_2", 0.2f));
    // A plate goes to the fixed root, whatever the offset it was dropped with, here 0.2.
    EXPECT_LT(glm::distance(NodeOf("plate_2")->Position(), NodeOf("plate", "plateroot")->Position()), 0.001f);
    // A plate on top closes the lower one to food; taking it off opens it again, as the last two
    // lines show.
    EXPECT_FALSE(takes("bun_2", 0.55f));
    Drop(Unit("plate_2"), At(1400, 1050));
    EXPECT_TRUE(takes("bun_2", 0.55f));
}

}
}
