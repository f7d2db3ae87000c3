/*
 * Checks the dolls of the playroom: how their limbs swing and their faces change, in what order
 * their parts are drawn, and what they wear, hold, eat and sit on. Static helpers look up a doll's
 * parts by path below its body root, and the tests drive the dolls by touches, scene changes and
 * events. Most effects take time, so a wait usually stands between an action and its check; where
 * there is none, the check is about the moment itself.
 */
#include "support/PlayroomTest.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "config/DataManager.h"
#include "engine/animation/Armature.h"
#include "holders/TamuHolderAreaDropper.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/UnitMotion.h"

#include <algorithm>

namespace confetti {
namespace {

class DollTest : public PlayroomTest {
protected:
    static TamuHolderRoleNew& Doll(const std::string& name) { return *Unit(name).As<TamuHolderRoleNew>(); }
    static Node* Part(const std::string& doll, const std::string& path)
    {
        return Unit(doll).TrsTamu()->Need("bodyRoot/" + path);
    }
    static Vec2 PlaceOf(const std::string& doll, const std::string& path)
    {
        // Gives a point inside the part's collider, so that a thing dropped there hits this part.
        return Part(doll, path)->Need<Collider2D>()->InnerPoint();
    }
    static float AngleOf(const std::string& doll, const std::string& limb)
    {
        return Part(doll, "body/" + limb)->LocalAngles().z;
    }
    static std::string FaceOf(const std::string& doll) { return Part(doll, "head/db_head")->Get<Armature>()->State(); }
};

TEST_F(DollTest, LimbsTrailACarriedDollAndComeToRest)
{
    Grab(0, Unit("leo"));
    Move(0, {-5, 0});
    Wait(0.5f);
    // Carries the doll steadily to the right from x = -5 to 4.75 in 40 moves of 0.25, since limbs
    // trail only while it is moving.
    for (int step = 0; step < 40; ++step)
        Move(0, {-5 + 0.25f * step, 0});
    // The left arm rests at 153.7, so it has swung by more than 33 degrees, while the right one
    // stays at its own resting angle of -153.7.
    EXPECT_LT(AngleOf("leo", "l_arm"), 120);
    EXPECT_FLOAT_EQ(AngleOf("leo", "r_arm"), -153.7f);
    EXPECT_NEAR(AngleOf("leo", "l_leg"), -25, 0.1f);
    EXPECT_EQ(FaceOf("leo"), "xiao");

    Up(0);
    Wait(1);
    EXPECT_NEAR(AngleOf("leo", "l_arm"), 153.7f, 0.01f);
    EXPECT_NEAR(AngleOf("leo", "l_leg"), 0, 0.01f);
    EXPECT_EQ(FaceOf("leo"), "moren");
}

TEST_F(DollTest, ASitterKeepsItsLegsApartAndCalmsDownAfterBeingPushedOff)
{
    Drop(Unit("leo"), At(600, 740));
    Wait(1);
    // The doll is placed by its sit point and not by its foot: that point snaps to height 730
    // after a drop at 740.
    EXPECT_NEAR(glm::distance(Vec2(Unit("leo").TrsTamu()->Need("sitpoint")->Position()), At(600, 730)), 0, 0.001f);
    EXPECT_FLOAT_EQ(AngleOf("leo", "r_leg"), 22.08f);

    // A second doll on the same seat pushes the first one off; three seconds cover its fall and
    // the legs closing from 22.08 back to 0.
    Drop(Unit("rosie"), At(600, 740));
    Wait(3);
    EXPECT_NEAR(AngleOf("leo", "r_leg"), 0, 0.01f);
    EXPECT_EQ(FaceOf("leo"), "moren");
}

TEST_F(DollTest, ItIsDrawnFromTheBackOfItsVeilToWhatItHolds)
{
    ITamuUnit& leo = Unit("leo");
    // Numbering that begins at 100 comes out at 119, so a change in how many orders a doll takes
    // up shows here.
    EXPECT_EQ(leo.LayFrom(100), 119);

    Drop(Unit("wand"), PlaceOf("rosie", "body/larm_collider"));
    const Node* veil = Doll("rosie").Headwear->TrsTamu();
    int behind = 0;
    // Listed from back to front. Each node has to have a higher order than the one before it, and
    // as the count starts at 0, the first must be above that.
    for (const Node* node :
         {veil->Find("back"), Part("rosie", "body/l_arm/unit"), Part("rosie", "body/l_arm/unit/clothes"),
          Part("rosie", "body/r_leg/unit"), Part("rosie", "body/body/unit/clothes"), Part("rosie", "head/db_head"),
          veil->Find("fore"), Unit("wand").TrsTamu()}) {
        const int order = node->GetInChildren<Sorted>()->SortingOrder();
        EXPECT_GT(order, behind) << node->Path();
        behind = order;
    }
}

TEST_F(DollTest, AThingInAHandIsSmallerAndUprightUntilItLeaves)
{
    ITamuUnit& wand = Unit("wand");
    Drop(wand, PlaceOf("leo", "body/rarm_collider"));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(wand.TrsTamu()->LocalScale().x, 0.7f);
    // This is the angle in the world: the hand may be turned, but the thing in it stands straight.
    EXPECT_NEAR(wand.TrsTamu()->Angles().z, 0, 0.01f);

    // The apple takes the same hand, which pushes the wand out; it gets back its full size and
    // falls to the height of the doll's feet.
    Drop(Unit("apple"), PlaceOf("leo", "body/rarm_collider"));
    Wait(1);
    EXPECT_FLOAT_EQ(wand.TrsTamu()->LocalScale().x, 1);
    EXPECT_NEAR(FootOf(wand).y, FootOf(Unit("leo")).y, 0.001f);
}

TEST_F(DollTest, AnyFingerPullsOffAHatButNotASleepers)
{
    ITamuUnit &hat = Unit("spare-hat"), &leo = Unit("leo");
    Drop(hat, leo.TrsTamu()->Position());
    const Vec2 stood = FootOf(leo);
    const Vec2 brim = Part("leo", "head/clothes")->Position() + Vec3(0, 0.2f, 0);
    Down(2, brim);
    // Makes sure that the doll itself was touched, as otherwise its standing still below would
    // prove nothing.
    ASSERT_TRUE(Interact().GestureOf(2)->BeganOn(leo.UnitIndex()));
    Move(2, brim + Vec2(-1, 1));
    EXPECT_TRUE(hat.As<TamuDraggerDecorator>()->IsDragged());
    EXPECT_FALSE(Doll("leo").Headwear);
    EXPECT_EQ(FootOf(leo), stood);
    // Puts the hat back on, because the second half needs a sleeper who wears one.
    Carry(2, hat, leo.TrsTamu()->Position());
    Up(2);

    LookAt(At(1800, 0).x);
    Drop(leo, At(2130, 700));
    Wait(0.5f);
    EXPECT_EQ(FaceOf("leo"), "shuijiao");
    const Vec2 crown = Part("leo", "head/clothes")->Position();
    Down(1, crown);
    // The same pull on a sleeper takes the doll along, hat and all, and sets it upright again.
    Move(1, crown + Vec2(0, 1));
    EXPECT_TRUE(leo.As<TamuDraggerDecorator>()->IsDragged());
    EXPECT_TRUE(Doll("leo").Headwear);
    EXPECT_EQ(leo.TrsTamu()->LocalAngles().z, 0);
}

TEST_F(DollTest, FoodIsEatenOneAtATimeAndComesHomeFromAnotherScene)
{
    ITamuUnit &apple = Unit("apple"), &cupcake = Unit("cupcake"), &leo = Unit("leo");
    Drop(apple, PlaceOf("leo", "body/larm_collider"));
    // Kept by reference, as Scene() gives another scene after the change.
    AbsTamuScene& playroom = Scene();
    Enter(Porch);
    AbsTamuScene::AddRoleDataToTargetScene(leo, Scene());
    Scene().ReOrder();
    // The apple in the doll's hand has come along into the other scene.
    EXPECT_TRUE(Scene().SceneUnitDict.Contains(apple.UnitIndex()));
    Dispatch(EGameEvent::FOOD_BEEN_GRILLED, apple.UnitIndex());

    // A finger that came down on it before the bite has nothing to drag.
    Grab(0, apple);
    Carry(0, apple, PlaceOf("leo", "head/mouse"));
    Down(1, apple.As<TamuDraggerDecorator>()->DragCollider->InnerPoint());
    Up(0);
    Move(1, {0, 3});
    // The bite has shrunk the apple to nothing, and the second finger's move neither brings it
    // back nor sets it moving.
    EXPECT_EQ(apple.TrsTamu()->LocalScale().x, 0);
    EXPECT_FALSE(apple.Motion().IsMoving());
    Up(1);
    Wait(1.6f);
    EXPECT_FALSE(Scene().SceneUnitDict.Contains(apple.UnitIndex()));
    // Once eaten, it is back in the scene it came from, and the colour it got from grilling is
    // gone.
    EXPECT_TRUE(playroom.SceneUnitDict.Contains(apple.UnitIndex()));
    EXPECT_EQ(apple.TrsTamu()->GetInChildren<SpriteRenderer>()->color, Color(1));

    Dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, leo.UnitIndex());
    Enter(Playroom);
    Wait(1);
    Drop(apple, PlaceOf("leo", "head/mouse"));
    // No wait lies between the two drops, so the doll is still busy with the apple and the cupcake
    // ends up on the floor.
    Drop(cupcake, PlaceOf("leo", "head/mouse"));
    EXPECT_TRUE(Doll("leo").IsEating(apple.UnitIndex()));
    EXPECT_EQ(cupcake.Carrier()->UnitIndex(), Unit("floor").UnitIndex());
}

TEST_F(DollTest, ADollThatIsPutBackStandsOnATopThatHasMovedSince)
{
    ITamuUnit &rosie = Unit("rosie"), &table = Unit("table");
    const auto& top = *table.As<TamuHolderAreaDropper>();
    const std::vector<Collider2D*> colliders = table.TrsTamu()->GetAllInChildren<Collider2D>();
    // Not every collider of the table need be a place to drop on, so the holder is asked which one
    // is. The assertion that follows guards the dereference.
    const auto area = std::ranges::find_if(colliders, [&top](const Collider2D* c) { return top.IsDropArea(c); });
    ASSERT_NE(area, colliders.end());
    Drop(rosie, (*area)->InnerPoint());
    Wait(1);
    // Units are wrapped in decorators, so a carrier is compared with the outermost one and not
    // with the reference at hand.
    ASSERT_EQ(rosie.Carrier(), &table.Outermost());
    Enter(Porch);
    // As the cathedral's altar sinks with all that stands on it, while a doll that stood there is away.
    table.TrsTamu()->SetXY(Vec2(table.TrsTamu()->Position()) - Vec2(0, 1));
    Enter(Playroom);
    ASSERT_EQ(rosie.Carrier(), &table.Outermost());
    // The drop point is asked for after the table has sunk by 1, so a doll put back at its old
    // height would hang in the air and fail here.
    EXPECT_NEAR(FootOf(rosie).y, top.GetDropPoint(FootOf(rosie)).y, 0.01f);
}

TEST_F(DollTest, MakeUpGoesToADollsHandButFallsOffAMannequin)
{
    ITamuUnit& lipstick = Unit("lipstick");
    LookAt(At(2800, 0).x);
    Drop(lipstick, At(2800, 600));
    Wait(1);
    // Let go at height 600, the lipstick is not held by anything and falls through to the floor at
    // 850.
    EXPECT_NEAR(FootOf(lipstick).y, At(0, 850).y, 0.001f);

    Drop(lipstick, Vec2(Unit("poppy").TrsTamu()->Position()) + Vec2(0.1f, 0));
    EXPECT_TRUE(Doll("poppy").RighthandItem);
}

TEST_F(DollTest, ADollIsMadeHoldingThingsWithoutASceneAndIsDisposedWithThem)
{
    const int roleId = Doll("leo").TamuRoleCfg.id;
    tamuRoleItem row = Doll("leo").TamuRoleCfg;
    row.defaultLeftHand = Unit("wand").UnitId();
    // The changed copy has to be in the table before the twin is made, since that is where its
    // default hand item comes from.
    DataManager::Instance().p_tamuRole.Set(roleId, row);
    const std::size_t units = Interact().AllUnits().size(), roles = TamuHolderRoleNew::AllRoles().size();

    const ITamuUnit* twin = TamuInteractUtils::MakeUnit(row.tamuUnitId, nullptr);
    ASSERT_TRUE(twin->As<TamuHolderRoleNew>()->LefthandItem);
    // What it holds is made along with it and belongs to no scene either.
    EXPECT_EQ(twin->As<TamuHolderRoleNew>()->LefthandItem->UnitInScene(), nullptr);

    Interact().DisposeUnit(twin->UnitIndex());
    Step();
    // Both counts are back where they were before the twin, so the wand in its hand went with it.
    EXPECT_EQ(Interact().AllUnits().size(), units);
    EXPECT_EQ(TamuHolderRoleNew::AllRoles().size(), roles);
}

}
}
