/*
 * Tests the engine's base: hooks, placement, prefabs, scenes, signals, handles, routines, files,
 * data and workers. The Core cases share the engine fixture and move time on by explicit steps,
 * while those for handles, data and workers run without it. Hook calls, frame numbers and folder
 * contents are gathered into strings and lists and compared whole, so a missing, extra or
 * misplaced entry fails. The worker tests hold their jobs back with promises and flags instead of
 * sleeping, which fixes the order they depend on.
 */
#include "engine/core/Files.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

#include <FaultyDisk.h>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include <unistd.h>

namespace confetti {
namespace {

using Core = EngineTest;
using testing::ElementsAre;

/// Writes a letter for each hook.
struct Diary : Component {
    // Shared by all diaries and outlives them, so the last hooks can be read after the component
    // is gone. A test has to clear it first.
    static inline std::string text;
    int value = 0;

    void Load(const Data& data) override { value = data["value"].Int(); }
    void Awake() override { text += 'A'; }
    void OnEnable() override { text += 'E'; }
    void OnDisable() override { text += 'D'; }
    void Start() override { text += 'S'; }
    void Update() override { text += 'U'; }
    void OnDestroy() override { text += 'X'; }
};

/// The names in the folder, in order.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no particular order.
    std::ranges::sort(names);
    return names;
}

void ExpectNear(Vec3 found, Vec3 expected)
{
    // Angles are compared as plain numbers too, so -90 and 270 would differ although they are the
    // same turn.
    EXPECT_LT(glm::distance(found, expected), 1e-3f) << found.x << ' ' << found.y << ' ' << found.z;
}

TEST_F(Core, HooksFollowInheritedActivity)
{
    Diary::text.clear();
    Node* root = Node::Create("root");
    root->SetActive(false);
    const Ref<Diary> diary = Node::Create("child", root)->Add<Diary>();
    // Nothing is written while the root is inactive, not even the A of waking.
    Step();
    root->SetActive(true);
    Step(2);
    root->Destroy();
    // The handle is empty right after Destroy, before the next step.
    EXPECT_FALSE(diary);
    Step();
    EXPECT_EQ(Diary::text, "AESUUDX");
}

TEST_F(Core, ReparentingKeepsThePlacementEvenThroughScaleZero)
{
    Node* arm = Node::Create("arm");
    arm->SetLocalPosition({1, 2, 0});
    arm->SetLocalAngles({0, 0, 90});
    arm->SetLocalScale(Vec3(2));
    Node* cup = Node::Create("cup");
    cup->SetPosition({1, 4, 0});
    cup->SetParent(arm);
    // The cup is 2 above the arm. Turned back by 90 degrees that is (2, 0), and halved by the
    // arm's scale (1, 0).
    ExpectNear(cup->LocalPosition(), {1, 0, 0});
    ExpectNear(cup->LocalAngles(), {0, 0, -90});
    ExpectNear(cup->LocalScale(), Vec3(0.5f));

    arm->SetLocalPosition(Vec3(0));
    ExpectNear(cup->Position(), {0, 2, 0});

    Node* hidden = Node::Create("hidden");
    hidden->SetLocalScale(Vec3(0));
    cup->SetParent(hidden);
    // Scale zero has no inverse, so the placement cannot be kept here, but it must stay finite: a
    // NaN would fail the comparison.
    ExpectNear(cup->Position(), Vec3(0));

    // The cup is already a child of this node, so this would close a ring. It is refused with an
    // error.
    hidden->SetParent(cup);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Core, PrefabsAndClonesCarryTheirComponents)
{
    const ComponentClass classes[] = {ComponentClass::Of<Diary>("Diary")};
    Prefab::AddClasses(classes);
    const Prefab prefab(Data::Parse(R"({"name": "box", "layer": "UI", "children": [
        {"name": "lid", "active": false, "position": [0, 1, 0], "components": [{"type": "Diary", "value": 7}]}]})"));
    // Cloned from an instance and not made from the prefab again, so the value 7 has to be carried
    // over by the copy.
    const Node* copy = prefab.Instantiate()->Clone();
    ASSERT_TRUE(copy->Find<Diary>("lid"));
    EXPECT_EQ(copy->Find<Diary>("lid")->value, 7);
    EXPECT_FALSE(copy->Find("lid")->ActiveInHierarchy());
    // The layer is given for the box alone; the lid takes it from its parent.
    EXPECT_EQ(copy->Find("lid")->layer, Layer::UI);
    ExpectNear(copy->Find("lid")->Position(), {0, 1, 0});
}

TEST_F(Core, LoadingASceneSparesOnlyKeptRoots)
{
    const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost");
    World::KeepAcrossScenes(kept);
    World::Get().DefineScene("next", [] { Node::Create("new")->tag = "New"; });
    World::Get().LoadScene("next");
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(World::Get().FindWithTag("New"));
}

TEST_F(Core, ASignalCallsThoseWhoWereListeningAndStillLive)
{
    Signal<int> signal;
    Object doomed;
    std::string calls;
    signal.Add(&engine, [&](int value) {
        calls += std::to_string(value);
        // Added during a call, so it is first heard in the next one. The second call adds another,
        // which again is not heard yet: "12+" has one plus.
        signal.Add(&engine, [&] { calls += '+'; });
        // The doomed listener is still on the list for this very call, but must be passed over
        // once its owner has expired.
        doomed.Expire();
    });
    signal.Add(&doomed, [&] { calls += '!'; });
    signal(1);
    signal(2);
    EXPECT_EQ(calls, "12+");
}

TEST(Handles, AreCopiedAndLetGoOnlyOnTheThreadOfTheirObject)
{
    // Runs each death test in a fresh process instead of just forking this one, which suits tests
    // that start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Object object;
    Ref<Object> held(&object);
    // Moved there and back, a handle counts nothing on the way.
    std::thread([&held] { held = Ref<Object>(std::move(held)); }).join();
    EXPECT_EQ(held.Get(), &object);
    // Copying a handle on another thread must end the program, and so must clearing one. Both
    // happen in a child process, so the handle here stays whole.
    EXPECT_DEATH(std::thread([&held] { const Ref<Object> copy = held; }).join(), "on a thread other than its object's");
    EXPECT_DEATH(std::thread([&held] { held = nullptr; }).join(), "on a thread other than its object's");
}

Routine Note(std::vector<int>& frames)
{
    frames.push_back(Time::Frame());
    co_return;
}

// The flag is a reference so that the routine sees the test change it later; it and the list must
// outlive the routine.
Routine Story(std::vector<int>& frames, const bool& go)
{
    co_await Note(frames);
    co_await Seconds(0.1f);
    co_await Note(frames);
    co_await EndOfFrame();
    co_await Note(frames);
    co_await Until([&go] { return go; });
    co_await Note(frames);
}

TEST_F(Core, RoutinesWaitOnlyWhereTheySaySo)
{
    std::vector<int> frames;
    bool go = false;
    const RoutineHandle story = StartRoutine(&engine, Story(frames, go));
    Step(10);
    go = true;
    Step();
    // The first note is made at the start. A tenth of a second is 6 frames, the end of the frame
    // is still in frame 6, and the flag is seen in the step after the tenth. Awaiting a routine
    // that does not wait costs no frame.
    EXPECT_EQ(frames, (std::vector{0, 6, 6, 11}));
    EXPECT_FALSE(story.IsRunning());
}

TEST_F(Core, ARoutineEndsWithItsOwnerOrItsHandle)
{
    Node* owner = Node::Create("owner");
    int calls = 0;
    // The three add 1, 10 and 100, so the sum tells which ones ran. The first destroys the owner
    // of the second, which is due at the same time and must not run, and the third is stopped by
    // its handle.
    After(owner, 0.1f, [&] { owner->Destroy(), ++calls; });
    After(owner, 0.1f, [&] { calls += 10; });
    After(&engine, 0.1f, [&] { calls += 100; }).Stop();
    Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Core, AFailedWriteKeepsTheOldFileAndLeavesNothingBesideIt)
{
    const std::string folder = Files::DataFolder() + "/deep", path = folder + "/file";
    ASSERT_TRUE(Files::Write(path, "old"));
    FaultyDisk::FailWrites("file", ENOSPC);
    EXPECT_FALSE(Files::Write(path, "new"));
    // Mended before the checks, so that they look at the files and not at the fault.
    FaultyDisk::Mend();
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(warnings, ElementsAre(fmt::format("cannot write {}: No space left on device", path)));
    // A temporary left behind by the failed write would be listed here.
    EXPECT_THAT(Names(folder), ElementsAre("file"));
}

TEST_F(Core, WhateverStandsBesideAFileNeitherStopsNorRedirectsItsWrite)
{
    const std::string path = Files::DataFolder() + "/file", other = Files::DataFolder() + "/other";
    ASSERT_TRUE(Files::Write(other, "kept"));
    const std::function<void(const std::string&)> obstacles[] = {
        // As the old fixed temporary's name, which a write once had to remove first.
        [](const std::string& at) { ASSERT_TRUE(Files::Write(at + "/inside", "")); },
        [&other](const std::string& at) { ASSERT_EQ(symlink(other.c_str(), at.c_str()), 0); },
    };
    for (const auto& obstacle : obstacles) {
        // Clears the obstacle of the round before: a folder goes with its content, a link without
        // its target.
        std::filesystem::remove_all(path + ".tmp");
        obstacle(path + ".tmp");
        ASSERT_TRUE(Files::Write(path, "new"));
        EXPECT_EQ(Files::Read(path), "new");
        EXPECT_EQ(Files::Read(other), "kept");
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        // It is no write's to remove: only the start sweeps up what writes left.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Core, TwoWritersOfOneFileBothGoOnAndTheFileIsAlwaysOneOfTheirsWhole)
{
    constexpr int Writes = 300;
    constexpr std::size_t Length = 20'000;
    const std::string path = Files::DataFolder() + "/file";
    // A run of one letter followed by five digits, 20005 bytes in all, so a mixture of two writes
    // or a cut one can be recognised.
    const auto document = [](char writer, int write) {
        return fmt::format("{}{:05}", std::string(Length, writer), write);
    };
    ASSERT_TRUE(Files::Write(path, document('a', 0)));
    std::atomic<int> running = 2;
    // One list for each thread, so they need no lock. They are read after both threads have been
    // joined.
    std::vector<std::string> failures[2];
    const auto writer = [&](int which) {
        for (int write = 1; write <= Writes; ++write)
            if (auto failure = Files::Replace(path, document("ab"[which], write), Files::Durability::Renamed))
                failures[which].push_back(*failure);
        --running;
    };
    std::jthread first(writer, 0), second(writer, 1);
    int reads = 0, torn = 0;
    for (; running > 0; ++reads) {
        const std::string read = Files::Read(path).value_or("");
        // Whole means the right length and one letter up to the digits. A file that cannot be read
        // gives an empty text and counts as torn as well.
        torn += read.size() != Length + 5 || read.find_first_not_of(read[0]) != Length;
    }
    first.join();
    second.join();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_THAT(failures[0], testing::IsEmpty());
    EXPECT_THAT(failures[1], testing::IsEmpty());
    EXPECT_THAT(Names(Files::DataFolder()), ElementsAre("file"));
}

TEST_F(Core, AFolderThatCannotBeMadeIsNamed)
{
    // A plain file where a folder is needed, so the folder below it cannot be made, and the
    // warning must say which folder that was.
    const std::string blocking = Files::DataFolder() + "/deep";
    ASSERT_TRUE(Files::Write(blocking, "a file in the way"));
    EXPECT_FALSE(Files::Write(blocking + "/er/file", "new"));
    EXPECT_THAT(warnings, ElementsAre(fmt::format(
                              "cannot write {0}/er/file: cannot make the folder {0}/er: Not a directory", blocking)));
}

TEST(Data, HostileTextReadsAsAbsent)
{
    // A text cut short, bytes that are no UTF-8, and nesting so deep that a parser calling itself
    // for every level could run out of stack. Looking up a member and an element of what is absent
    // must lead to the fallback of 5.
    for (const std::string& text : {std::string("{\"a\":"), std::string("\xff\xfe"), std::string(100'000, '[')})
        EXPECT_EQ(Data::Parse(text)["a"][0].Int(5), 5);
}

TEST(Data, NestsNoDeeperThanTwoHundredOutsideItsStrings)
{
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Data::Parse(nested(200)));
    EXPECT_FALSE(Data::Parse(nested(201)));
    // The text begins with an escaped quote. A depth check that took it for the end of the text
    // would count the 300 brackets after it and refuse the document.
    EXPECT_EQ(Data::Parse(R"({"a": "\")" + std::string(300, '[') + R"(", "b": 5})")["b"].Int(), 5);
}

TEST_F(Core, EachPhaseOfAStepIsTimed)
{
    // Long enough that a busy machine, which may hold up any phase for a while, does not make an empty one as long.
    static constexpr int SleptMs = 200;
    Object owner;
    // The sleep falls within one phase, so its time must show there and not in the others.
    engine.On(Phase::Tweens).Add(&owner, [] { std::this_thread::sleep_for(std::chrono::milliseconds(SleptMs)); });
    Step();
    EXPECT_GE(engine.Milliseconds(Phase::Tweens), SleptMs);
    EXPECT_LT(engine.Milliseconds(Phase::Routines), SleptMs);
    EXPECT_LT(engine.Milliseconds(Phase::Animation), SleptMs);
}

TEST(Workers, NoMoreRunAtOnceThanAllowed)
{
    std::atomic<int> running = 0, most = 0;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::future<int>> results;
    // Declared after all that the jobs use, so it is destroyed before them.
    Workers workers(2);
    for (int job = 0; job < 5; ++job)
        results.push_back(workers.Run([&, job] {
            most = std::max(most.load(), ++running);
            // Jobs stay here until released, so those running at once add up and cannot slip by
            // one after another.
            released.wait();
            --running;
            return job;
        }));
    // Released once two are in, which also shows that the limit is reached and not just kept.
    while (running < 2)
        std::this_thread::yield();
    release.set_value();
    // Results belong to their jobs, whatever order they ran in.
    for (int job = 0; job < 5; ++job)
        EXPECT_EQ(results[job].get(), job);
    EXPECT_EQ(most, 2);
}

TEST(Workers, LettingGoFinishesWhatHasBegunAndDropsWhatWaits)
{
    std::promise<std::shared_future<int>> handOver;
    std::shared_future<int> waiting;
    std::future<int> begun;
    std::atomic<bool> started = false;
    {
        Workers workers(1);
        // The one thread is kept busy until the job behind it has been dropped.
        begun = workers.Run([&started, next = handOver.get_future()]() mutable {
            started = true;
            next.get().wait();
            return 1;
        });
        // Waits behind the first job, as there is one thread. The first job is then given this
        // one's future and cannot end before it is settled.
        waiting = workers.Run([] { return 2; }).share();
        handOver.set_value(waiting);
        // The block must not end before the first job has begun, or that one too would still be
        // waiting and could be dropped.
        while (!started)
            std::this_thread::yield();
    }
    // Getting here at all shows that waiting jobs are dropped before the running one is waited
    // for; the other way round both would wait for ever. The dropped job's future then throws, as
    // its promise was broken.
    EXPECT_EQ(begun.get(), 1);
    EXPECT_THROW(waiting.get(), std::future_error);
}

}
}
