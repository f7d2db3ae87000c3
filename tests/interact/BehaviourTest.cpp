/*
 * Registers a recording behaviour under a config id of its own, puts two of them on a ball, and
 * checks which callbacks reach them on scene entries, taps, puzzle pieces and a scene reset. The
 * helper fills the config tables and registers the class before it makes the unit, since the unit
 * is built from both. Reading the record empties it, so an expectation covers just what was heard
 * since the read before it. The remaining tests hand a dragged finger over to a new unit and
 * collect a puzzle piece twice.
 */
#include "support/PlayroomTest.h"

#include "behaviours/TamuCustomDecoratorBase.h"
#include "behaviours/TamuDraggerDecorator.h"
#include "config/DataManager.h"
#include "framework/saves/PlayerManager.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SpareRow = 19002;
constexpr int DiaristBehaviour = 79901;
constexpr int Windfall = 19001;

/// Writes down what it hears.
class Diarist final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    // Swaps in an empty list as it returns the old one, so a second read with nothing in between
    // is empty.
    std::vector<std::string> Read() { return std::exchange(diary, {}); }
    void HandOutApples()
    {
        // The new unit appears where the gesture is and takes over that same gesture, so the
        // finger goes on carrying it without a second touch.
        OnOwnDragStart(
            [this](const TamuGesture& gesture) { HandDragTo(*SpawnUnit(Windfall, gesture.WorldPos), gesture); });
    }

private:
    void AddEvent() override
    {
        OnFirstEntry([this] { diary.push_back("first"); });
        OnEveryEntry([this] { diary.push_back("entry"); });
        OnOwnTap([this] { diary.push_back("tap"); });
        OnOwnStillTap(&Diarist::OnStillTap);
        OnPieceUsed(Piece::Flute, AllColliders().front(), [this] { diary.push_back("flute"); });
    }
    void OnStillTap() { diary.push_back("still"); }
    void StateReset() override
    {
        diary.push_back("reset");
        TamuCustomDecoratorBase::StateReset();
    }

    std::vector<std::string> diary;
};

class BehaviourTest : public PlayroomTest {
protected:
    /// A ball with two diarists: the outer one is returned.
    Diarist& MakeDiarist(bool carried)
    {
        DataManager& tables = DataManager::Instance();
        // A copy, so the ball's own row keeps its behaviours.
        tamuUnitItem row = Unit("ball").TamuUnitCfg();
        if (!carried)
            row.behaviourID.clear();
        row.behaviourID.insert(row.behaviourID.end(), 2, DiaristBehaviour);
        // Keeps one resource id per behaviour: two when the list was cleared, otherwise the ball's
        // own count plus two.
        row.behaviourResId.assign(row.behaviourID.size(), 10101);
        // In place of a row that no unit here was made from, since a new one would move the others.
        tables.p_tamuUnit.Set(SpareRow, row);
        tables.p_tamuCustomBehaviour.Set(DiaristBehaviour, {});
        const BehaviourClass classes[] = {BehaviourClass::Of<Diarist>("Diarist", static_cast<ECustomType>(99))};
        TamuInteractUtils::AddClasses(classes);

        ITamuUnit* unit = TamuInteractUtils::MakeUnit(SpareRow, &Scene());
        unit->TrsTamu()->SetXY(At(600, 400));
        Scene().ReOrder();
        return *unit->As<Diarist>();
    }
};

TEST_F(BehaviourTest, ItHearsItsOwnTouchesEntriesAndPiece)
{
    Diarist& diarist = MakeDiarist(true);
    Enter(Playroom);
    Enter(Porch);
    Enter(Playroom);
    // The first visit writes both words, with "first" ahead of "entry"; coming back writes "entry"
    // alone.
    EXPECT_THAT(diarist.Read(), ElementsAre("first", "entry", "entry"));

    Drop(Unit("apple"), At(1450, 300));
    EXPECT_THAT(diarist.Read(), IsEmpty());
    Down(0, At(600, 350));
    Up(0);
    // Down and up without a move counts as both kinds of tap. The drag further down ends in "tap"
    // without "still".
    EXPECT_THAT(diarist.Read(), ElementsAre("tap", "still"));

    const Hits onIt = TamuInteractManager::Raycast({At(600, 350)});
    // The wrong piece on the right spot and the right piece on no spot are both refused; neither
    // may leave a "flute" in the diary.
    EXPECT_FALSE(Ask(ZQGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, {onIt, Piece::Harp}));
    EXPECT_FALSE(Ask(ZQGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, {Hits(), Piece::Flute}));
    EXPECT_TRUE(Ask(ZQGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, {onIt, Piece::Flute}));
    Drop(diarist, At(500, 1000));
    EXPECT_THAT(diarist.Read(), ElementsAre("flute", "tap"));

    auto* inner = diarist.Decorator()->GetTargetBehaviourDecorator<Diarist>();
    // Drops what the inner one has gathered so far, so that the reset stands alone in the next
    // read.
    inner->Read();
    Dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, &Scene());
    EXPECT_THAT(inner->Read(), ElementsAre("reset"));
}

TEST_F(BehaviourTest, ASpawnedUnitFollowsTheFingerThatItIsHandedTo)
{
    MakeDiarist(false).HandOutApples();
    Down(1, At(600, 350));
    Move(1, At(700, 350));
    const ITamuUnit& apple = Unit("windfall");
    Carry(1, apple, At(1030, 600));
    Up(1);
    Wait(1);
    // The apple was let go at height 600 and comes down at 672 with its x unchanged.
    EXPECT_NEAR(glm::distance(FootOf(apple), At(1030, 672)), 0, 0.001f);
}

TEST_F(BehaviourTest, APieceIsCollectedOnceInARun)
{
    EXPECT_TRUE(CollectPiece(Piece::Flute, Unit("wand").TrsTamu()));
    // The second attempt is refused and must not put the flute in the bag again.
    EXPECT_FALSE(CollectPiece(Piece::Flute, Unit("wand").TrsTamu()));
    EXPECT_THAT(Player().Bag.BagUnitIds, ElementsAre(Piece::Flute));
    EXPECT_TRUE(Puzzles().IsDone(EPuzzleEvent::CATHEDRAL_WALLPAINT_FLUTE));
}

}
}
