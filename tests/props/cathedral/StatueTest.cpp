#include "support/ToyroomTest.h"

#include "engine/animation/Animator.h"
#include "framework/events/GameEvents.h"
#include "framework/saves/PlayerManager.h"
#include "interact/Pieces.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::ElementsAre;

/// The cathedral's statue, in the fixture's toyroom.
class StatueTest : public ToyroomTest {
protected:
    /// Whether it takes that piece, let go over the place of the instrument at that path.
    static bool Takes(int piece, std::string_view trigger)
    {
        const Vec2 over = NodeOf("statue", trigger)->Need<Collider2D>()->InnerPoint();
        return Ask(ZQGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, {TamuInteractManager::Raycast({over}), piece});
    }

    static std::string Plate() { return NodeOf("statue", "plate")->Get<Animator>()->State(); }
};

TEST_F(StatueTest, WithAllThreeInstrumentsItTakesNoSecondOfAny)
{
    using enum EPuzzleEvent;
    // The harp and the drum are in from an earlier game, and the flute was found.
    WriteSave("Puzzle.dat", R"({"Datas":[{"puzzles":[{"e":1,"v":"1"},{"e":2,"v":"1"},{"e":3,"v":"1"},)"
                            R"({"e":8,"v":"1"},{"e":10,"v":"1"}]}]})");
    SetUp();
    ASSERT_THAT(Player().Bag.BagUnitIds, ElementsAre(Piece::Flute));
    EXPECT_FALSE(Takes(Piece::Flute, "triggers/harp"));
    EXPECT_TRUE(Takes(Piece::Flute, "triggers/flute"));
    EXPECT_TRUE(Puzzles().PeekDone(CATHEDRAL_STATUE_FLUTE));
    Wait(1.5f);
    ASSERT_EQ(Plate(), "shown");

    // However a spare copy of one reached the bag, the statue wants it nowhere, and plays no more.
    for (const int piece : {Piece::Harp, Piece::HandDrum, Piece::Flute}) {
        SCOPED_TRACE(piece);
        for (const char* trigger : {"triggers/harp", "triggers/drum", "triggers/flute"})
            EXPECT_FALSE(Takes(piece, trigger)) << trigger;
        Step();
        EXPECT_EQ(Plate(), "shown");
    }
}

}
}
