/*
 * Loads the baked JSON tables into the one shared DataManager and checks its look-ups, the order
 * of its rows and its refusal of damaged files. The first test reads the real tables; the others
 * copy them to a temporary folder, where they alter files before LoadAll reads them.
 */
#include "config/DataManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace confetti {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using BakedTables = EngineTest;

TEST_F(BakedTables, LoadAndAnswerLookUps)
{
    DataManager& data = DataManager::Instance();
    data.LoadAll();
    EXPECT_EQ(data.GetConstantItemByID(1002)->strVal, "1;1;1");
    EXPECT_EQ(data.GetLocalizationItemByID(1002)->languageKey, "en");

    const tamuRoleItem& doll = data.p_tamuRole.begin()->second;
    EXPECT_EQ(doll.isRealRole, 1);
    const tamuUnitItem* outfit = data.GetTamuUnitItemByID(doll.defaultClothes);
    // The next line goes through this pointer, from unit to asset to clothes, so a missing outfit
    // has to end the test here.
    ASSERT_TRUE(outfit);
    EXPECT_EQ(data.GetTamuClothesItemByID(data.GetTamuAssetItemByID(outfit->unitAssetID)->clothesId)->body, "body");

    EXPECT_FALSE(data.GetTamuUnitItemByID(-7));
    // A failed look-up gives null and logs one error. The exact list also shows that the look-ups
    // before it logged none.
    EXPECT_THAT(TakeErrors(), ElementsAre("can't find the id -7 in tamuUnit"));
}

/// A copy of the baked tables, to be tampered with.
class OwnTables : public testing::Test {
protected:
    OwnTables() { std::filesystem::copy(RESOURCES "/binconfigdata", folder.path + "/binconfigdata"); }

    std::string File(const std::string& table) const { return folder.path + "/binconfigdata/" + table + ".json"; }

    TemporaryFolder folder;
    // It has to stay below the folder, whose path it is built with. The tables are copied after it
    // is built, which is early enough, since LoadAll reads them later.
    Engine engine{{.resourceFolder = folder.path}};
};

TEST_F(OwnTables, KeepTheOrderOfTheirFile)
{
    // The order 27, 3, 11 is sorted neither as numbers nor as text, so any sorting would show. Two
    // rows have no id field, and 11 is still found by its key.
    Files::Write(File("puzzleProp"),
                 R"({"27": {"id": 27, "cn": "鼓", "en": "Drum"}, "3": {}, "11": {"puzzleTipPath": "t"}})");
    DataManager& data = DataManager::Instance();
    data.LoadAll();

    std::vector<int> ids;
    for (const auto& [id, row] : data.p_puzzleProp)
        ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(27, 3, 11));
    EXPECT_EQ(data.GetPuzzlePropItemByID(27)->In("cn"), "鼓");
    EXPECT_EQ(data.GetPuzzlePropItemByID(27)->In("en"), "Drum");
    EXPECT_EQ(data.GetPuzzlePropItemByID(11)->puzzleTipPath, "t");
}

TEST_F(OwnTables, OneThatIsMissingOrDamagedStopsStartUpByName)
{
    // The message has to name the table and fit on one line.
    const auto refusal = testing::ThrowsMessage<StartupError>(AllOf(HasSubstr("tamuScene"), Not(HasSubstr("\n"))));
    const auto load = [] { DataManager::Instance().LoadAll(); };
    // In turn: an empty file, one cut short, a list for a table, a key that is no number, a row
    // that is no object, and three values of the wrong type, one of them inside a list.
    for (const char* text :
         {"", R"({"11": {"id": 1)", "[]", R"({"eleven": {}})", R"({"11": 5})", R"({"11": {"id": "x"}})",
          R"({"11": {"sceneUnits": [1, "x"]}})", R"({"11": {"sceneName": 3}})"}) {
        Files::Write(File("tamuScene"), text);
        EXPECT_THAT(load, refusal) << text;
    }
    std::filesystem::remove(File("tamuScene"));
    EXPECT_THAT(load, refusal);
}

}

}
