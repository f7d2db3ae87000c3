/*
 * Checks the readers that turn text into vectors, the searches through a node tree, the two kinds
 * of singleton and the logic of missions. The first three tests run on the engine that EngineTest
 * provides, with its error record and its scenes, while the mission tests need none. Each test
 * builds its own nodes, steps or scene, so they can run in any order.
 */
#include "framework/Extensions.h"
#include "framework/Singleton.h"
#include "framework/TamuMission.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, VectorsAreReadLeniently)
{
    // An empty part is 0, a fourth is dropped and a missing one is 0. A comma within a number is
    // skipped, so "1,000" is a thousand.
    const std::pair<const char*, Vec3> cases[] = {
        {"", {0, 0, 0}},           {"1;;2", {1, 0, 2}},         {"1;2;3;4", {1, 2, 3}},
        {"1.5;-2", {1.5f, -2, 0}}, {"1e2; +3 ;0", {100, 3, 0}}, {"1,000;2;0", {1000, 2, 0}},
    };
    for (const auto& [text, vector] : cases) {
        EXPECT_EQ(String2Vec3(text), vector) << text;
        EXPECT_EQ(ReadVec3(text), vector) << text;
    }

    // What is no finite number is 0, and an error; what comes from outside the game is refused whole, and quietly.
    EXPECT_EQ(String2Vec2("3x; "), Vec2(0));
    EXPECT_EQ(String2Vec3("nan;1;-inf"), Vec3(0, 1, 0));
    // One each for "3x", the lone space, "nan" and "-inf". The record also covers the cases above,
    // so the empty part in "1;;2" is no error.
    EXPECT_EQ(TakeErrors().size(), 4u);
    // The last text is a fine number but beyond the range of a float, which ends near 3.4e38, so
    // it counts as not finite.
    for (const char* text : {"3x", "nan;1;0", "1;INF", "0;0;1e39"})
        EXPECT_FALSE(ReadVec3(text)) << text;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(HelpersTest, SearchesAndWalksKeepTheirOrder)
{
    Node* root = Node::Create("r");
    Node* first = Node::Create("f", root);
    Node::Create("A", first);
    Node* second = Node::Create("A", root);
    Node* deep = Node::Create("d", second);
    // The root's own child wins over the A below f, although that one comes first when walking
    // depth first.
    EXPECT_EQ(FindHelper::FindChild(root, "A"), second);
    EXPECT_EQ(FindHelper::FindChild(root, "d"), deep);

    std::string visited;
    TraverseChildrenToDo(
        root, [&](Node& node) { visited += node.name; }, [&](Node& node) { return &node == first; });
    // The last argument stops the descent: f itself is visited, but the A below it is not.
    EXPECT_EQ(visited, "rfAd");

    // Collecting goes in the same order, never takes the source, and wants both a test and an action.
    const auto named = [](std::string name) { return [name](Node& node) { return node.name == name; }; };
    std::vector<Node*> found;
    const auto collect = [&](Node& node) { found.push_back(&node); };
    FindChildToDo(root, named("A"), collect);
    FindChildToDo(root, named("A"), collect, true);
    FindChildToDo(root, named("r"), collect);
    FindChildToDo(root, {}, collect);
    FindChildToDo(root, named("A"), {});
    // The first search gives both As, depth first, and the one with true stops at the first match.
    // The other three add nothing.
    EXPECT_EQ(found, (std::vector<Node*>{first->Children()[0], second, first->Children()[0]}));
}

struct OfTheScene : MonoSingleton<OfTheScene> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct OfTheRun : SingletonMono<OfTheRun> {};

TEST_F(HelpersTest, OnlyASingletonMonoOutlivesItsScene)
{
    // A Ref turns false when its object is destroyed, so it can be asked after the scene change,
    // where a plain pointer would dangle.
    const Ref<OfTheScene> ofTheScene = &OfTheScene::Instance();
    const Ref<OfTheRun> ofTheRun = &OfTheRun::Instance();
    EXPECT_EQ(OfTheScene::Instance().inits, 1);

    World::Get().DefineScene("next", [] {});
    World::Get().LoadScene("next");
    Step();
    EXPECT_FALSE(ofTheScene);
    // This call makes a new object, whose own count starts from 0, so 1 means that Init ran for it
    // too.
    EXPECT_EQ(OfTheScene::Instance().inits, 1);
    EXPECT_EQ(&OfTheRun::Instance(), ofTheRun.Get());
}

TEST(MissionTest, PuzzlesCombineByTheOperator)
{
    struct Step : AbsTamuStep {
        explicit Step(bool value) : value(value) {}
        bool StepVal() const override { return value; }
        bool value;
    };
    const auto holds = std::make_shared<Step>(true), fails = std::make_shared<Step>(false);
    const TamuPuzzle yes{{holds, holds}}, no{{holds, fails}}, empty;

    using enum EPuzzleOp;
    // A mission without puzzles is false, and so is a puzzle without steps. Not does not negate
    // here: one true puzzle gives true, two that differ give true, and two that are both true give
    // false.
    const std::pair<TamuMission, bool> cases[] = {
        {{{}, Or}, false},       {{{empty}, And}, false},  {{{yes}, Not}, true},       {{{yes, no}, And}, false},
        {{{no, yes}, Or}, true}, {{{yes, no}, Not}, true}, {{{yes, yes}, Not}, false},
    };
    for (const auto& [mission, value] : cases)
        EXPECT_EQ(mission.MissionVal(), value);
}

TEST(MissionTest, PuzzlesCombineLikeBooleansAndAskOnlyWhatDecides)
{
    struct CountedStep : AbsTamuStep {
        CountedStep(bool value, int& asked) : value(value), asked(asked) {}
        // The count lives outside the step, so it can grow in a const method.
        bool StepVal() const override { return ++asked, value; }
        bool value;
        int& asked;
    };
    int asked = 0;
    // With a single step in each puzzle, the number of steps asked is the number of puzzles
    // evaluated.
    const TamuPuzzle yes{{std::make_shared<CountedStep>(true, asked)}};
    const TamuPuzzle no{{std::make_shared<CountedStep>(false, asked)}};

    // The last number is how many are asked: "no & yes" stops after 1, "yes & no" needs 2, and
    // "false & yes" is settled by the plain bool with 0.
    const std::tuple<std::function<bool()>, bool, int> cases[] = {
        {[&] { return yes & no; }, false, 2},    {[&] { return no & yes; }, false, 1},
        {[&] { return yes | no; }, true, 1},     {[&] { return no | yes; }, true, 2},
        {[&] { return false & yes; }, false, 0}, {[&] { return true | no; }, true, 0},
        {[&] { return true & yes; }, true, 1},   {[&] { return !no; }, true, 1},
    };
    for (const auto& [combine, value, asks] : cases) {
        asked = 0;
        EXPECT_EQ(combine(), value);
        EXPECT_EQ(asked, asks);
    }
}

}
}
