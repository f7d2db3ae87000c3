/*
 * Bakes a small room from YAML and SVG sources and checks the JSON tables and prefabs that come
 * out, or the one refusal that a mistake earns. The fixture lays out the shared content and
 * drawings, and each test adds its units, bakes, and then looks rows up by unit name, since ids
 * are mostly given out by the bake. Rows refer to each other by id, so the helpers go from a unit
 * to its behaviours, assets and roles. Lengths are drawn in pixels, and 108 of them make one unit
 * in the tables.
 */
#include "BakeTest.h"

#include <fmt/core.h>

#include <filesystem>

namespace confetti::bake {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A scene with a floor and a few drawings, on the game's own classes and presets. Its units start on line 4.
class TablesTest : public BakeTest {
protected:
    TablesTest()
    {
        Borrow("common/classes");
        Borrow("common/presets.yaml");
        Borrow("common/place.svg");
        Write("common/sounds.yaml",
              "sounds: {hello: {sox: synth 0.1 sine 440}, ding: {id: 20002, sox: synth 0.1 sine 880}}");
        // The scene is 3000 wide, more than the 1920 that the camera shows, so there is some way
        // to scroll.
        Draw("room/backdrop", R"(<rect width="9" height="9"/>)", R"(scene="3000")");
        Draw("room/floor", R"(<rect node="holdRoot/polygon" collider="on" y="900" width="3000" height="150"/>)");
        Draw("room/table", R"(<rect x="-150" y="-108" width="300" height="108"/>
            <g node="min" at="-140 -108"/> <g node="max" at="140 -108"/> <g node="holdRoot" at="0 -54"/>)");
        Draw("room/rack", R"(<rect x="-99" y="-99" width="198" height="99"/>
            <g node="points/a" at="-54 0"/> <g node="points/b" at="54 0"/>)");
        // At 54 pixels the cake is narrower than the 90 that a finger needs, which the test of the
        // added plumbing relies on.
        Draw("room/cake", R"(<rect x="-27" y="-108" width="54" height="108"/>)");
        Draw("room/lamp", R"(<circle node="target" r="50"/>)", R"(collider="auto")");
    }

    /// Copies a file or a folder of the game's content.
    void Borrow(const std::string& name) const
    {
        // The parent folders have to exist before the copy. An existing file is not overwritten
        // but makes the copy throw, so a file can be borrowed just once per test.
        const std::filesystem::path copy = content + '/' + name;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy(GAME_CONTENT "/" + name, copy, std::filesystem::copy_options::recursive);
    }

    std::vector<std::string> BakeUnits(const std::string& units, const std::string& scene = "")
    {
        Write("room/room.yaml", "scene: {id: 19, music: hello" + scene + "}\nunits:\n  floor: {is: floor}\n" + units);
        return Errors();
    }

    Json Table(const std::string& name) const { return ReadJson("binconfigdata/" + name + ".json"); }
    // Tables are keyed by the id as text, and dump() turns the number 19 into "19". A string would
    // keep its quotes and find nothing, so the id has to be a number. A missing row throws.
    Json Row(const std::string& table, const Json& id) const { return Table(table).at(id.dump()); }

    // Searches by name because the table is keyed by id. It returns a copy, as the table read from
    // the file is gone after the call.
    Json Unit(const std::string& name) const
    {
        for (const Json& unit : Table("tamuUnit")) {
            if (unit["unitName"] == name)
                return unit;
        }
        throw std::out_of_range("no unit " + name);
    }

    /// The row of the unit's outermost behaviour in that table.
    Json Behaviour(const std::string& unit, const std::string& kind) const
    {
        const Json table = Table("tamu" + kind + "Behaviour"), chain = Unit(unit)["behaviourID"];
        // The chain holds ids of several tables, innermost first, so going backwards finds the
        // outermost one of the wanted kind.
        for (auto id = chain.rbegin(); id != chain.rend(); ++id) {
            if (table.contains(id->dump()))
                return table[id->dump()];
        }
        throw std::out_of_range(unit + " has no " + kind);
    }

    std::string Id(const std::string& unit) const { return Unit(unit)["id"].dump(); }
};

TEST_F(TablesTest, FoodOnATableBecomesTheRowsOfBoth)
{
    ASSERT_THAT(BakeUnits("  table: {is: surface, at: [1500, 864]}\n"
                          "  cake: {is: food, on: table, at: [[1554, 756], [1446, 756]]}\n"
                          "  spare: {is: cake, id: 19500, scale: [-1, 1], rotate: 30}\n"),
                IsEmpty());

    // The origin is the middle of a 1920 by 1080 screen and y points up: (1500 - 960) / 108 = 5
    // and (540 - 864) / 108 = -3.
    EXPECT_EQ(Unit("table")["unitPos"], "5;-3;0");
    EXPECT_EQ(Unit("table")["defaultSortOrder"], 864);
    // Places are relative to the table's holdRoot, which is at (1500, 810). The first cake is 54
    // right of it and 54 above, hence 0.5;0.5. The second place makes a copy named cake_2.
    EXPECT_THAT(Behaviour("table", "Holder")["defaultHoldedPlacers"],
                ElementsAre(Id("cake") + ":2|0.5;0.5;0", Id("cake_2") + ":2|-0.5;0.5;0"));

    EXPECT_THAT(Unit("cake")["behaviourID"], ElementsAre(10300, 50200, 30400, 100100, 90300));
    EXPECT_EQ(Unit("cake")["behaviourResId"].size(), 5u);
    const Json placer = Behaviour("cake", "Placer");
    EXPECT_THAT(
        (std::vector<Json>{placer["ifClothes"], placer["ifHeadwear"], placer["ifHandheld"], placer["ifEatable"]}),
        ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(Row("tamuAsset", Unit("cake")["unitAssetID"])["assetSize"], "0.5;1");

    EXPECT_EQ(Unit("spare")["unitAssetID"], Unit("cake")["unitAssetID"]);
    EXPECT_EQ(Unit("spare")["unitScale"], "-1;1;1");
    // The angle changes its sign because y points down in the drawing and up in the game.
    EXPECT_EQ(Unit("spare")["unitRotate"], "0;0;-30");
    // Floor, table, two cakes and spare make five. Had 19500 been given out twice, two units would
    // share a key and one row would be lost.
    EXPECT_EQ(Table("tamuUnit").size(), 5u) << "a given id is not given out again";

    const Json scene = Row("tamuScene", 19);
    // The cakes are held by the table and spare has no place, so the scene itself lists neither.
    EXPECT_THAT(scene["sceneUnits"], ElementsAre(Unit("floor")["id"], Unit("table")["id"]));
    // The camera can move by (3000 - 1920) / 108 = 10.
    EXPECT_EQ(scene["camRange"], "0;10");
    EXPECT_EQ(Table("tamuGenerateBehaviour"), Json::object());
}

TEST_F(TablesTest, DrawingsGetThePlumbingThatTheyLack)
{
    ASSERT_THAT(BakeUnits("  table: {is: surface, at: [1500, 864]}\n  cake: {is: thing}\n"), IsEmpty());

    const Json cake = ReadJson("room/cake.prefab");
    EXPECT_EQ(Behaviour("cake", "Dragger")["DragColliderNode"], ".");
    EXPECT_NEAR(cake["components"].back()["size"][0].get<double>(), 90.0 / 108, 0.001) << "wide enough for a finger";
    EXPECT_EQ(cake["children"][0]["name"], "placeRoot");

    const Json table = ReadJson("room/table.prefab")["children"];
    // The drawing has the nodes min, max and holdRoot, so index 2 is holdRoot, which has gained a
    // polygon, and the droparea after it is new.
    EXPECT_EQ(table[2]["children"][0]["name"], "polygon");
    EXPECT_EQ(table[3]["name"], "droparea");
    EXPECT_EQ(ReadJson("room/floor.prefab")["children"][0]["children"][0]["components"][0]["type"],
              "PolygonCollider2D");
    EXPECT_EQ(Unit("floor")["specificOrderMethod"], Behaviour("floor", "Holder")["id"]);
}

TEST_F(TablesTest, ThingsWithoutAPlaceTakeTheSlotsInTurn)
{
    ASSERT_THAT(BakeUnits("  rack: {is: slots, at: [500, 500]}\n  cake: {is: thing, on: rack, copies: 2}\n"),
                IsEmpty());
    // The rack's points are drawn 54 to either side of its origin, and are taken in that order: a
    // at -0.5, then b at 0.5.
    EXPECT_THAT(Behaviour("rack", "Holder")["defaultHoldedPlacers"],
                ElementsAre(Id("cake") + ":2|-0.5;0;0", Id("cake_2") + ":2|0.5;0;0"));
}

TEST_F(TablesTest, NamesBecomeIdsFromTheirOwnSceneFirst)
{
    // Both names exist twice: lamp also in the room, where it has to win, and ding also as a
    // sound, where the field decides which is meant.
    Write("common/units.yaml", "units: {lamp: {drawing: place}, ding: {drawing: place}}");
    ASSERT_THAT(BakeUnits(R"(  lamp: {is: lamp, at: [[1, 1], [2, 2]], lit: true}
  cake:
    behaviours:
      DoNothing_CB: {unit: ding, sounds: [ding, 7], strings: [{lamp: 2}, [lamp, 5], "r|$lamp_2;0"]}
)"),
                IsEmpty());
    const Json row = Behaviour("cake", "Custom");
    EXPECT_EQ(row["relatedIntVal"], Unit("ding")["id"]);
    EXPECT_THAT(row["relatedIntVals"], ElementsAre(20002, 7));
    // A name stands for all copies of its unit. As a key it gives one string per copy, and in a
    // list it gives their ids in a row, while $lamp_2 inside a text is replaced by that one copy's
    // id.
    EXPECT_THAT(row["relatedStrVals"], ElementsAre("19501:2", "19502:2", "19501;19502;5", "r|19502;0"));
    EXPECT_EQ(Behaviour("lamp_2", "Custom")["relatedIntVal"], 1);
}

TEST_F(TablesTest, AListHasEachUnitOnceThoughItNamesACopyOnItsOwn)
{
    ASSERT_THAT(BakeUnits(R"(  lamp: {is: lamp, at: [[1, 1], [2, 2], [3, 3]]}
  cake:
    behaviours:
      DoNothing_CB: {sounds: [ding, ding, 7, 7], strings: [{lamp: 1}, {lamp_3: 6}, [lamp_2, lamp], tap, tap]}
)"),
                IsEmpty());
    const Json row = Behaviour("cake", "Custom");
    // The name lamp covers three copies, but lamp_3 has an entry of its own and keeps its 6. In
    // the list lamp_2 comes first, so lamp adds just the other two after it. Plain texts such as
    // tap may repeat.
    EXPECT_THAT(row["relatedStrVals"], ElementsAre("19501:1", "19502:1", "19503:6", "19502;19501;19503", "tap", "tap"));
    EXPECT_THAT(row["relatedIntVals"], ElementsAre(20002, 20002, 7, 7)) << "sounds and numbers count by their place";
}

TEST_F(TablesTest, DollsAreDressedAndPlacedByName)
{
    Borrow("dolls");
    Borrow("common/kit.svg");
    ASSERT_THAT(BakeUnits(R"(  sofa: {is: place, at: [960, 756], order: floor}
  dummy: {is: mannequin, at: [300, 900], wears: [hat, tuxedo]}
  hat: {is: top-hat, offsets: {leo: [0, -54]}}
)",
                          ", voice: hello, dolls: {rosie: [1068, 944], leo: {on: sofa}}"),
                IsEmpty());

    const Json scene = Row("tamuScene", 19);
    // Rosie's feet at 944 put her origin at 864, which is -3, and 1068 is 1 right of the middle.
    // Leo gets the sofa's own position: (540 - 756) / 108 = -2.
    EXPECT_THAT(scene["sceneDefaultRoles"], ElementsAre(Id("rosie") + '|' + Id("floor") + "|2|1;-3;10|1",
                                                        Id("leo") + '|' + Id("sofa") + "|0|0;-2;10|1"))
        << "a doll's feet are 80 below its origin";
    // Voice and music are the same sound here, so the voice's row has to lead back to the id of
    // the music.
    EXPECT_EQ(Row("localizationAudio", scene["firstEnterAudio"])["en"], scene["sceneBgmId"]);
    EXPECT_EQ(Unit("sofa")["defaultSortOrder"], 2001);

    const Json dummy = Row("tamuRole", Behaviour("dummy", "Holder")["tamuRoleId"]);
    EXPECT_EQ(dummy["isRealRole"], 0);
    // The whole division leaves the leading digits, so clothes have ids from 120000 and headwear
    // from 130000.
    EXPECT_EQ(dummy["defaultClothes"].get<int>() / 10000, 12);
    EXPECT_EQ(dummy["defaultHeadwear"].get<int>() / 10000, 13);
    // An offset belongs to a pair of hat and doll, and its key is made of both: asset 130004 on
    // role 2 would give 4 + 200 = 204.
    const int key =
        Unit("hat")["unitAssetID"].get<int>() % 130000 + Behaviour("leo", "Holder")["tamuRoleId"].get<int>() * 100;
    EXPECT_EQ(Row("tamuHeadwearOffset", key)["offset"], "0;0.5");
}

TEST_F(TablesTest, EqualRowsAreSharedAndTheHundredAndFirstIsRefused)
{
    std::string units;
    // The values repeat after 100, so 150 units need just 100 different rows, and u149 has the
    // same value as u49.
    for (int i = 0; i < 150; ++i)
        units += fmt::format("  u{}: {{drawing: cake, behaviours: DoNothing_CB, int: {}}}\n", i, i % 100);
    ASSERT_THAT(BakeUnits(units), IsEmpty());
    EXPECT_THAT(Unit("u99")["behaviourID"], ElementsAre(70199));
    EXPECT_EQ(Unit("u149")["behaviourID"], Unit("u49")["behaviourID"]);

    EXPECT_THAT(BakeUnits(units + "  cake: {behaviours: DoNothing_CB, int: 100}\n"),
                IsOneRefusal("room/room.yaml:154", "100 different rows"));
}

TEST_F(TablesTest, EachMistakeIsRefusedOnceAtItsLine)
{
    // Both classes are well formed by themselves. The mistake shows when a unit uses them: no
    // sound has the id 29999, and the lamp's target has no clip named open.
    Write("room/classes.yaml", R"(classes:
  Noisy_CB: {custom: 90, sounds: [29999]}
  Moving_CB: {custom: 91, needs: {target: [open]}})");
    Draw("room/bear", R"(<circle r="50"/>)");
    Write("room/bear.yaml", "nodes: {.: {Armature: {idle: {}}}}");
    const std::pair<const char*, const char*> cases[] = {
        {"pie: {is: food}", "no drawing room/pie.svg"},
        {"cake: {is: fod}", "unknown preset or unit 'fod'"},
        {"cake: {behaviours: Nothing_CB}", "unknown class"},
        {"cake: {is: food, att: [1, 2]}", "'att'"},
        {"cake: {is: food, at: [1, two]}", "[x, y]"},
        {"cake: {row: {unitPos: 1;2}}", "3 numbers"},
        {"cake: {is: lamp}", "a collider in room/cake.svg"},
        {"floor2: {is: lamp, drawing: floor}", "the node 'target'"},
        {"cake: {is: seat}", "holdRoot/point"},
        {"lamp: {behaviours: Moving_CB}", "the clips open on 'target'"},
        {"lamp: {is: toy}", "the component Armature"},
        {"bear: {is: toy}", "the clips idle, tap"},
        {"cake: {behaviours: Noisy_CB}", "29999"},
        {"cake: {is: thing, sound: dong}", "unknown sound 'dong'"},
        {"cake: {is: thing, int: 1}", "both"},
        {"cake: {id: 12001}", "starts with its scene's"},
        {"cake: {id: 19001}", "already used"},
        {"cake: {is: food, on: tabel, at: [1, 2]}", "unknown unit 'tabel'"},
        {"cake: {is: food, on: table}", "'at' has to say where"},
        {"cake: {is: food, on: table, at: [20, -108]}", "nowhere near"},
        {"cake: {on: table, at: [1500, 756]}", "needs a placer"},
        {"rack: {is: [thing, slots], on: rack}", "stands on itself"},
        {"rack: {is: slots, scale: 2}", "scale its drawing"},
        {"cake: {behaviours: {DoNothing_CB: {units: [table, floor, table]}}}", "'units' names table twice"},
        {"cake: {behaviours: {DoNothing_CB: {strings: [{table: 1}, [table], {19001: 2}]}}}", "names table twice"},
    };
    for (const auto& [unit, message] : cases) {
        SCOPED_TRACE(unit);
        EXPECT_THAT(BakeUnits(fmt::format("  table: {{is: surface, id: 19001, at: [1500, 864]}}\n  {}\n", unit)),
                    IsOneRefusal("room/room.yaml:5", message));
    }
}

TEST_F(TablesTest, PiecesAreListedByIdWithTheirSprites)
{
    // The lamp is written first but has the higher id, so the cake in front shows that the table
    // goes by id. The cake names no icon and falls back to the sprite of its own name.
    Write("room/pieces.yaml", "pieces:\n  lamp: {id: 12, en: Lamp, cn: 灯, icon: lamp/target, tip: table}\n"
                              "  cake: {id: 11, en: Cake, cn: 糕}");
    ASSERT_THAT(BakeUnits(""), IsEmpty());
    EXPECT_EQ(Table("puzzleProp").front()["puzzleItemPath"], "room/cake");
    EXPECT_EQ(Row("puzzleProp", 12)["puzzleItemBigPath"], "room/lamp/target");
    EXPECT_EQ(Row("puzzleProp", 12)["puzzleTipPath"], "room/table");

    Write("room/pieces.yaml", "pieces:\n  pie: {id: 11, en: Pie, cn: 派}");
    // Room and units are still those of the bake before, so the pieces are the one thing that can
    // be refused.
    EXPECT_THAT(Errors(), IsOneRefusal("room/pieces.yaml:2", "no sprite room/pie"));
}

}

}
