/*
 * Checks how the atlas reads its sprite table from JSON. AtlasOf writes a table into a temporary
 * resource folder and starts an engine and an atlas on it, and the tests then ask for sprites by
 * path. A bad member costs a sprite only that member, while a table that cannot be parsed gives no
 * sprites at all.
 */
#include "engine/render/Atlas.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace confetti {
namespace {

/// An engine on a resource folder that holds only the given sprite table.
struct AtlasOf {
    explicit AtlasOf(const std::string& table) : written(Files::Write(resources.path + "/sprites.json", table)) {}

    // The order of these members matters, since they are built from top to bottom: the folder must
    // exist before the table is written, and the table before the engine and the atlas start. The
    // folders are also removed last.
    TemporaryFolder resources, data;
    bool written;
    Engine engine{{.resourceFolder = resources.path, .dataFolder = data.path}};
    Atlas atlas;
};

TEST(AtlasTable, SpritesAreReadMemberByMember)
{
    AtlasOf made(R"({
        "a/whole": {"texture": "atlas/a-0.png", "rect": [2, 4, 10, 20], "border": [1, 2, 3, 4], "size": [10.0, 20.0],
                    "pivot": [5, 10.5]},
        "a/odd": {"rect": [1, "two", null, 4, 5], "size": {"x": 3}, "texture": 7, "pivot": [[1], 2], "extra": [9]},
        "a/plain": "not a sprite",
        "b/last": {"size": [1, 1]}
    })");
    // The entry that is only a string is not listed, and the paths come sorted rather than in the
    // table's order.
    EXPECT_EQ(made.atlas.PathsBelow("a"), (std::vector<std::string>{"a/odd", "a/whole"}));

    const SpritePtr whole = made.atlas.MakeSprite("a/whole");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->name, "whole");
    EXPECT_EQ(whole->size, Vec2(10, 20));
    EXPECT_EQ(whole->pivot, Vec2(5, 10.5f));
    EXPECT_EQ(whole->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(whole->texture->File(), "atlas/a-0.png");

    const SpritePtr odd = made.atlas.MakeSprite("a/odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->size, Vec2(0));
    // Numbers are read one by one: the nested list in first place counts as 0, and the 2 beside it
    // is kept.
    EXPECT_EQ(odd->pivot, Vec2(0, 2));
    EXPECT_EQ(odd->texture->File(), "");
    EXPECT_FALSE(made.atlas.MakeSprite("a/plain"));
    EXPECT_TRUE(made.atlas.MakeSprite("b/last"));
}

TEST(AtlasTable, ATableThatIsNotJsonHasNoSprites)
{
    // The second table is cut off after a complete sprite, and even that one is not kept. The
    // third is valid JSON, but a list.
    for (const std::string table : {"", "{\"a/cut\": {\"size\": [1, 1]}, \"a/rest\": {", "[1, 2]", "\x89PNG"}) {
        AtlasOf made(table);
        // Without this, a failed write would look just like a table without sprites.
        ASSERT_TRUE(made.written);
        EXPECT_EQ(made.atlas.PathsBelow("a"), std::vector<std::string>{}) << table;
    }
}

}
}
