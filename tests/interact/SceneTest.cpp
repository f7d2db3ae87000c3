/*
 * Checks the scene as a whole: changing between scenes, drawing orders, the camera's range, what a
 * touch picks, smoke effects, and restoring units from saved records. Listeners write events into
 * local lists or gestures, which the tests compare after driving fingers or the camera. The save
 * tests write a file and call SetUp again, which builds the room anew from it, so units have to be
 * looked up afresh afterwards. At the end a few plain cases check how segments cross.
 */
#include "support/PlayroomTest.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/Extensions.h"
#include "framework/events/GameEvents.h"
#include "framework/saves/SaveData.h"
#include "interact/Effects.h"
#include "interact/Geometry.h"
#include "interact/PlayCamera.h"
#include "interact/UnitMotion.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace confetti {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public PlayroomTest {
protected:
    using PlayroomTest::PlayroomTest;

    static float CameraX() { return Interact().TamuCam().GetNode()->Position().x; }

    static Node* Effect(const std::string& name)
    {
        // Effects are looked for among the roots of the world, not below the unit that they belong
        // to. Null means that the effect is gone.
        for (Node* root : World::Get().Roots())
            if (root->name == name)
                return root;
        return nullptr;
    }

    /// Each unit lies within its carrier's orders, and clear of every unit that neither carries.
    static void ExpectOrdersNest()
    {
        const std::vector<ITamuUnit*> units = Scene().SceneUnitDict.All();
        for (const ITamuUnit* a : units)
            for (const ITamuUnit* b : units) {
                // Goes through the pairs in both directions. Units without an order of their own
                // are skipped, and so is a pair in which b carries a, since that one is judged
                // when the two are swapped.
                const TamuRenderOrder outer = a->RenderOrder(), inner = b->RenderOrder();
                if (a == b || outer == RenderDefault || inner == RenderDefault || b->Carries(a->TrsTamu()))
                    continue;
                // The carried unit has to begin strictly after its carrier but may end with it:
                // within 10 to 20, a range of 11 to 20 passes and 10 to 15 does not.
                const bool within = outer.OrderMin < inner.OrderMin && inner.OrderMax <= outer.OrderMax;
                const bool apart = outer.OrderMax < inner.OrderMin || inner.OrderMax < outer.OrderMin;
                EXPECT_TRUE(a->Carries(b->TrsTamu()) ? within : apart)
                    << a->TrsTamu()->name << ", " << b->TrsTamu()->name;
            }
    }
};

TEST_F(SceneTest, AChangeIsAnnouncedInOrderAndBuildsASceneOnce)
{
    std::vector<std::string> heard;
    Listen(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL, &engine, [&] { heard.push_back("close"); });
    Listen(EGameEvent::ON_SCENE_START_TO_HIDE, &engine,
           [&](int from, int to) { heard.push_back(std::to_string(from) + ">" + std::to_string(to)); });
    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, &engine, [&](int id) { heard.push_back(std::to_string(id)); });

    Enter(Playroom);
    Enter(Porch);
    EXPECT_FALSE(Unit("table").TrsTamu()->ActiveInHierarchy());
    const std::size_t units = Interact().AllUnits().size();
    Enter(Playroom);
    // The first entry tells only that it is finished. A real change closes the panel, names both
    // scenes and then reports the new one, with 19 the playroom and 18 the porch.
    EXPECT_THAT(heard, ElementsAre("19", "close", "19>18", "18", "close", "18>19", "19"));
    // Coming back shows the units that are already there and makes no new ones.
    EXPECT_EQ(Interact().AllUnits().size(), units);

    heard.clear();
    Interact().ChangeToScene(99);
    EXPECT_THAT(TakeErrors(), ElementsAre("can't find the id 99 in tamuScene"));
    // An unknown scene is turned down before anything is announced, and the old scene stays
    // visible.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Unit("table").TrsTamu()->ActiveInHierarchy());
}

TEST_F(SceneTest, AChangeLandsWhatIsHeldOrFallingAndDisownsTheFingers)
{
    ITamuUnit &rosie = Unit("rosie"), &wand = Unit("wand"), &ball = Unit("ball");
    // There is no wait after this drop, so the ball is still falling when the scene changes.
    Drop(ball, At(500, 200));
    Grab(1, rosie);
    Carry(1, rosie, At(760, 400));
    Grab(2, wand);
    Carry(2, wand, At(1450, 200));
    const float rosieX = FootOf(rosie).x, wandX = FootOf(wand).x;
    // Hiding the panel is the first thing that a change announces, and by then all three must
    // already lie on the floor.
    Listen(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL, &engine, [&] {
        for (const ITamuUnit* unit : {&rosie, &wand, &ball})
            EXPECT_NEAR(FootOf(*unit).y, At(0, 850).y, 0.001f) << unit->TrsTamu()->name;
    });

    Enter(Porch);
    // Both fingers are still down in the new scene, but nothing that they held may follow them.
    Move(1, At(1500, 500));
    Move(2, At(400, 500));
    Up(1);
    Up(2);
    EXPECT_EQ(wand.UnitInScene()->Id(), Playroom);
    // The doll belongs to no scene while the playroom is away, whereas the wand stays with it.
    EXPECT_EQ(rosie.UnitInScene(), nullptr);
    Enter(Playroom);
    EXPECT_NEAR(FootOf(rosie).x, rosieX, 0.01f);
    EXPECT_NEAR(FootOf(wand).x, wandX, 0.01f);
}

TEST_F(SceneTest, OrdersStayNestedAsThingsMoveAndWhatIsCarriedStaysOnTop)
{
    ITamuUnit &bouquet = Unit("bouquet"), &ball = Unit("ball");
    ExpectOrdersNest();
    // Finger 1 holds the bouquet through all the drops that follow, each of which may lay out the
    // scene again.
    Grab(1, bouquet);
    Drop(Unit("leo"), At(600, 700));
    Drop(Unit("spare-hat"), Unit("leo").TrsTamu()->Position());
    Drop(ball, At(1000, 600));
    // What is carried is drawn above everything that the scene has laid out.
    EXPECT_GT(bouquet.RenderOrder().OrderMin, Scene().RenderOrder().OrderMax);
    ExpectOrdersNest();

    // While it falls it is already drawn as it will lie: behind the dress on the floor.
    Carry(1, bouquet, At(800, 200));
    Up(1);
    EXPECT_LT(bouquet.RenderOrder().OrderMax, Unit("spare-dress").RenderOrder().OrderMin);

    // One that the scene laid at first, and one that is gone, no longer take part in its layout.
    LookAt(At(2880, 0).x);
    Drop(Unit("loose-ball"), At(3400, 1000));
    Interact().DisposeUnit(Unit("bed").UnitIndex());
    Step();
    Scene().ReorderAll(Unit("shelf"));
    // The crown goes between two passes over the shelf, so the second one has to manage without a
    // unit that was there in the first.
    Interact().DisposeUnit(Unit("spare-crown").UnitIndex());
    Scene().ReorderAll(Unit("shelf"));
    ExpectOrdersNest();
}

TEST_F(SceneTest, OrdersAreRenumberedFromNearTheLimitOn)
{
    const int span = Scene().RenderOrder().OrderMax;
    // With a span of 300, the scene is laid from 32457 to bring its top to 32757; the next reorder
    // finds that too high and starts over, which puts the top back at 300. One lower, at 32756, it
    // is left as it is.
    for (const auto& [top, renumbered] : {std::pair{32756, false}, {32757, true}, {33000, true}}) {
        Scene().ReOrder(top - span);
        Scene().ReorderAll(Unit("table"));
        EXPECT_EQ(Scene().RenderOrder().OrderMax, renumbered ? span : top);
    }
}

TEST_F(SceneTest, APanReachesTheEndAndIsPulledBack)
{
    const float end = Interact().CameraRig().CameraAdaptRealRange().y;
    LookAt(end - 2);
    const Vec2 wall = At(3000, 100);
    Down(0, wall);
    for (int step = 1; step <= 60; ++step)
        Move(0, Interact().TamuCam().ScreenToWorld({1800 - 20.0f * step, 1000}));
    EXPECT_NEAR(CameraX(), end, 0.01f);
    Up(0);
    Wait(1);
    // While the finger is down the pan may go to the very end; once it is lifted, the camera
    // slides back by 1.2.
    EXPECT_NEAR(CameraX(), end - 1.2f, 0.01f);
}

class WideSceneTest : public SceneTest {
protected:
    WideSceneTest() : SceneTest(2400) {}
};

TEST_F(WideSceneTest, TheRangeIsFittedToTheScreen)
{
    tamuSceneItem row{.camDefaultPos = "0;0;0", .camRange = "0;20"};
    Interact().CameraRig().InitSceneCamera(row);
    // The range of 0 to 20 is narrowed by 2.222 on both sides, which gives 2.222 to 17.778. The
    // default place at 0 lies outside that, so the camera starts at the left end.
    EXPECT_NEAR(CameraX(), 2.222f, 0.001f);
    EXPECT_NEAR(Interact().CameraRig().CameraAdaptRealRange().y, 17.778f, 0.001f);

    row.camRange = "0;3";
    Interact().CameraRig().InitSceneCamera(row);
    Interact().CameraRig().MoveCamera(-100, 0);
    Wait(1);
    // A range of 3 is shorter than the 4.444 to be taken off, so there is no room to move and the
    // camera is held in the middle, even after a push of -100.
    EXPECT_FLOAT_EQ(CameraX(), 1.5f);
}

TEST_F(SceneTest, ATouchPicksWhatIsDrawnOnTopAndLooksPastWhatRefusesIt)
{
    TamuGesture touched;
    Interact().TouchStartEvent.Add(&engine, [&](const TamuGesture& gesture) { touched = gesture; });
    // Reads the latest touch whenever it is called, so it has to follow the touch that it is meant
    // for.
    const auto picked = [&] {
        std::vector<TamuIndex> units;
        for (const HitPair& hit : touched.RaycastRes)
            units.push_back(hit.key);
        return units;
    };
    // Two balls, one lying over the other.
    ITamuUnit &over = Unit("ball"), &under = Unit("loose-ball");
    under.TrsTamu()->SetXY(over.TrsTamu()->Position());
    // The order of the hits depends on which ball is drawn on top, so that is made certain first.
    ASSERT_GT(over.RenderOrder().OrderMin, under.RenderOrder().OrderMin);
    const Collider2D* grip = over.As<TamuDraggerDecorator>()->DragCollider;
    const Vec2 onBoth = grip->InnerPoint();

    Down(0, onBoth);
    EXPECT_THAT(picked(), ElementsAre(over.UnitIndex(), under.UnitIndex()));
    EXPECT_EQ(touched.FirstCollider.Get(), grip);
    Up(0);

    // One that refuses to be picked is left out, and the touch goes to what lies behind it.
    over.SetSelectedState(false);
    Down(0, onBoth);
    EXPECT_THAT(picked(), ElementsAre(under.UnitIndex()));
    EXPECT_EQ(touched.FirstCollider.Get(), under.As<TamuDraggerDecorator>()->DragCollider.Get());
    Up(0);

    // While the camera is lifted, where a touch began reads as if it were not, and where the finger is since does not.
    TamuGesture dragged;
    Interact().DraggingEvent.Add(&engine, [&](const TamuGesture& gesture) { dragged = gesture; });
    // Measured before the lift, to have the value that the start of a touch should still report
    // afterwards.
    const Vec2 unlifted = Interact().TamuCam().WorldToScreen(onBoth);
    Dispatch(EGameEvent::TAMUSCENE_MOVE_UP);
    Wait(0.3f);
    const Vec2 lifted = Interact().TamuCam().WorldToScreen(onBoth);
    // The two readings must lie well apart, or the checks below could not tell one from the other.
    ASSERT_GT(lifted.y - unlifted.y, 100);
    Down(0, onBoth);
    EXPECT_NEAR(touched.ScreenPos.y, unlifted.y, 0.01f);
    Move(0, onBoth + Vec2(0.5f, 0));
    Move(0, onBoth + Vec2(1, 0));
    EXPECT_NEAR(dragged.ScreenPos.y, lifted.y, 0.01f);
    Up(0);
}

TEST_F(SceneTest, AnAreaClickIsWhereTheFingerIsWhileTheCameraIsLifted)
{
    std::vector<int> areas;
    Listen(ZQGameEvent::TAMUSCENE_AREA_CLICK, &engine, [&](int, int area) { areas.push_back(area); });
    Dispatch(EGameEvent::TAMUSCENE_MOVE_UP);
    Wait(0.3f);
    // The camera goes down by 121 pixels, so the scene appears that much higher on the screen.
    EXPECT_NEAR(Interact().TamuCam().GetNode()->Position().y, -121 / PixelsPerUnit, 0.001f);

    Down(0, At(480, 150));
    EXPECT_THAT(areas, IsEmpty());
    // A second finger is used because the first, which hit no area, is still down.
    Down(1, At(480, 480));
    EXPECT_THAT(areas, ElementsAre(0));
}

TEST_F(SceneTest, FoodSmokeFollowsItsFoodOutlastsItAndKeepsWithinTheOrders)
{
    // Starting from 4000 tells the two effects apart: one takes the top order of the scene, the
    // other stops at 32767, the largest signed 16-bit number.
    Scene().ReOrder(4000);
    ITamuUnit& apple = Unit("apple");
    PlayFoodSmoke(apple);
    PlaySmokeEffAtPos({0, 0});
    apple.TrsTamu()->SetXY({2, 3});
    Wait(0.5f);
    EXPECT_EQ(Effect("smoke_eff")->Get<ParticleSystem>()->SortingOrder(), Scene().RenderOrder().OrderMax);
    EXPECT_EQ(Effect("food_smoke")->Get<ParticleSystem>()->SortingOrder(), 32767);

    Interact().DisposeUnit(apple.UnitIndex());
    // By now the smoke at a fixed place has run out, while the food's is still there at height 3,
    // where the apple was before it was disposed.
    Wait(5);
    EXPECT_FALSE(Effect("smoke_eff"));
    EXPECT_NEAR(Effect("food_smoke")->Position().y, 3, 0.001f);
    Wait(0.6f);
    EXPECT_FALSE(Effect("food_smoke"));
}

TEST_F(SceneTest, AUnitsRecordPutsItBackWhereItStood)
{
    ITamuUnit& bed = Unit("bed");
    bed.TrsTamu()->SetLocalXY(bed.TrsTamu()->LocalPosition() + Vec3(1.25f, -0.5f, 0));
    const Vec3 placed = bed.TrsTamu()->LocalPosition();
    const TamuUnitSaveData record = CreateSaveDataFromUnit(bed);
    EXPECT_EQ(record.InstanceID, bed.UnitIndex().InstanceID);
    EXPECT_EQ(record.UnitID, bed.UnitId());
    EXPECT_EQ(record.SceneID, Playroom);
    EXPECT_EQ(record.ContainedInsID + record.SortingOrder, 0);
    EXPECT_EQ(String2Vec3(record.UnitScale), bed.TrsTamu()->LocalScale());

    // What a holder carries is placed on the holder.
    const Node* apple = Unit("apple").TrsTamu();
    // Local and world position have to differ, or the next check could not tell which of them was
    // saved.
    ASSERT_GT(glm::distance(apple->LocalPosition(), apple->Position()), 0.1f);
    EXPECT_NEAR(glm::distance(String2Vec3(CreateSaveDataFromUnit(Unit("apple")).UnitPos), apple->LocalPosition()), 0,
                0.01f);

    QVSaveDataHandlerImpl::Instance().SaveToFile({{record}});
    // Builds the room again from the saved file. The reference to the old bed is not used after
    // this.
    SetUp();
    EXPECT_NEAR(glm::distance(Unit("bed").TrsTamu()->LocalPosition(), placed), 0, 0.01f);
}

TEST_F(SceneTest, ARecordThatPutsAUnitWhereNoFingerReachesItIsLeftOut)
{
    const int ballId = Unit("loose-ball").UnitId();
    // Taken before the loop, since each round replaces the units it is read from.
    const Vec2 configured = String2Vec2(Unit("loose-ball").TamuUnitCfg().unitPos);
    const Rect area = Interact().CameraRig().SceneArea(Scene().TamuSceneCfg);
    // Not numbers, far off to one side, below the floor, and none at all; and with its foot just inside the top of the
    // screen or its right stop, and the rest of it beyond.
    for (const std::string& place : {"nan;nan;0"s, "inf;-inf;0"s, "1e30;0;0"s, "20;-40;0"s, ""s,
                                     fmt::format("{};{};0", configured.x, area.Max().y - 0.01f),
                                     fmt::format("{};{};0", area.Max().x - 0.01f, configured.y)}) {
        SCOPED_TRACE(place);
        // Doubled braces come out as single ones, so with an id of 7 the text is
        // {"Datas":[{"UnitID":7,"UnitPos":"nan;nan;0"}]}.
        WriteSave("TamuSave.dat", fmt::format(R"({{"Datas":[{{"UnitID":{},"UnitPos":"{}"}}]}})", ballId, place));
        SetUp();
        ITamuUnit& ball = Unit("loose-ball");
        // A place that is refused leaves the unit exactly at its configured one.
        EXPECT_EQ(Vec2(ball.TrsTamu()->LocalPosition()), configured);

        LookAt(At(2880, 0).x);
        // The ball also has to be within reach, so it is carried off once in every round.
        Drop(ball, At(3400, 1000));
        EXPECT_NEAR(FootOf(ball).x, At(3400, 0).x, 0.05f);
    }

    // Nothing turns or sizes a unit after its record yet, but the same holds for those.
    WriteSave("TamuSave.dat", R"({"Datas":[{"UnitID":1,"UnitRot":"0;0;nan","UnitScale":"1;inf;1"}]})");
    const TamuUnitSaveData record = QVSaveDataHandlerImpl::Instance().LoadDataFromFile().Datas.at(0);
    // One part that is not finite empties the whole text, not just that part.
    EXPECT_EQ(record.UnitRot + record.UnitScale, "");
}

TEST_F(SceneTest, AHoldersRecordKeepsWhatItHolds)
{
    const int tableId = Unit("table").UnitId();
    const Vec2 configured = String2Vec2(Unit("table").TamuUnitCfg().unitPos);
    // Its id alone, and a place of its own.
    for (const std::string& record :
         {fmt::format(R"({{"UnitID":{}}})", tableId),
          fmt::format(R"({{"UnitID":{},"UnitPos":"{};{};0"}})", tableId, configured.x + 1, configured.y)}) {
        SCOPED_TRACE(record);
        WriteSave("TamuSave.dat", fmt::format(R"({{"Datas":[{}]}})", record));
        SetUp();
        for (const char* name : {"apple", "bouquet", "wand"}) {
            // The carrier is compared by its unit id, which stays the same when the room is built
            // again; 0 stands for no carrier.
            const ITamuUnit* carrier = Unit(name).Carrier();
            EXPECT_EQ(carrier ? carrier->UnitId() : 0, tableId) << name;
        }
    }
    // Checks the last round, whose record had moved the table by 1; the things it holds were found
    // on it there too.
    EXPECT_NEAR(Unit("table").TrsTamu()->LocalPosition().x, configured.x + 1, 0.01f);
}

TEST(Geometry, SegmentsCrossOnlyProperly)
{
    // At x = 1 the first segment, which rises by 2 over 4, is at height 0.5.
    EXPECT_EQ(GetCrossPoint({{0, 0}, {4, 2}}, {{1, -1}, {1, 5}}), Vec2(1, 0.5f));
    // Meeting at an end point does not count as crossing, nor does lying along the same line.
    EXPECT_FALSE(GetCrossPoint({{0, 0}, {2, 0}}, {{2, 0}, {2, 3}}));
    EXPECT_FALSE(GetCrossPoint({{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}));
    // The segment passes right below the point, but 101 away, which is already too far to be
    // found.
    EXPECT_FALSE(CrossPointAboveOrBelow({1, 101}, {{0, 0}, {2, 0}}));
}

}
}
