/*
 * Checks the object pool, the stored preferences, the opening of links and the tracking of web
 * requests. Each preferences test puts its file in place before the first call to Preferences,
 * then lets Files::Settle finish the writing and compares the bytes on the disk. Link opener and
 * web client are replaced by small local ones, so nothing leaves the test.
 */
#include "engine/core/Files.h"
#include "engine/system/ObjectPool.h"
#include "engine/system/Preferences.h"
#include "engine/system/Web.h"
#include "support/EngineTest.h"

#include <FaultyDisk.h>

#include <fmt/format.h>

#include <cerrno>

namespace confetti {
namespace {

using System = EngineTest;

TEST_F(System, APoolReusesUpToItsLimitAndCullsSpares)
{
    ObjectPool pool("pool", std::make_shared<Prefab>(Data::Parse("{}")), {.limit = 3, .cullAbove = 1, .cullDelay = 1});
    Node* const out[] = {pool.Spawn(), pool.Spawn(), pool.Spawn()};
    // All three allowed instances are out, so the pool answers with null instead of growing.
    EXPECT_EQ(pool.Spawn(), nullptr);
    for (Node* instance : out)
        pool.Despawn(instance);
    Wait(3);
    EXPECT_EQ(pool.SpareCount(), 1);
    // Culling down to one spare keeps the instance that came back first.
    EXPECT_EQ(pool.Spawn(), out[0]);
}

TEST_F(System, PreferencesKeepWhatIsOnTheDisk)
{
    const std::string file = dataFolder.path + "/preferences.json";
    Files::Write(file, R"({"old": 4, "odd": []})");
    Preferences::SetInt("new", 1);
    EXPECT_EQ(Preferences::GetInt("odd", 9), 9);
    Files::Settle();
    // The old number survives beside the new one, while the list, which is no usable value, is
    // dropped.
    EXPECT_EQ(Files::Read(file), R"({"new":1,"old":4})");
}

TEST_F(System, PreferencesAreNeverWrittenLargerThanTheyAreRead)
{
    constexpr std::size_t largest = 1 << 20;
    const std::string file = dataFolder.path + "/preferences.json";
    // Names that the game does not use, each with a number that is written back longer than it was read.
    std::string bytes = R"({"shown": 1)";
    // Each entry is 14 bytes long, so the loop overshoots by less than that, and the margin of 40
    // leaves room for the closing brace.
    for (int name = 0; bytes.size() < largest - 40; ++name)
        bytes += fmt::format(R"(,"n{:06}":1e9)", name);
    bytes += "}";
    ASSERT_LE(bytes.size(), largest);
    Files::Write(file, bytes);
    EXPECT_EQ(Preferences::GetInt("shown"), 1);
    Preferences::SetInt("accepted", 1);
    Files::Settle();
    const std::string written = Files::Read(file).value_or("");
    ASSERT_LE(written.size(), largest);
    // When everything no longer fits, the names that were asked for or set are kept and the rest
    // is given up, with a single warning.
    EXPECT_EQ(written, R"({"accepted":1,"shown":1})");
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(System, PreferencesThatCannotBeReadAreNotWrittenOver)
{
    const std::string file = dataFolder.path + "/preferences.json";
    Files::Write(file, R"({"old": 4})");
    FaultyDisk::FailReads("preferences.json", EIO, 1000);
    Preferences::SetInt("new", 1);
    EXPECT_EQ(Preferences::GetInt("new"), 1);
    // The disk works again before the settling, so only the decision of Preferences can keep the
    // old file as it is.
    FaultyDisk::Mend();
    Files::Settle();
    EXPECT_EQ(Files::Read(file), R"({"old": 4})");
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(System, OnlyWebAndStoreLinksAreOpened)
{
    // Agrees to everything, so a refusal below can come only from Web itself.
    struct Willing : ILinkOpener {
        bool Open(const std::string&) override { return true; }
    };
    Engine::Provide<ILinkOpener>(std::make_unique<Willing>());
    for (const char* link : {"http://a.example", "https://a.example/?q=$(x)", "market://details?id=a"})
        EXPECT_TRUE(Web::OpenLink(link)) << link;
    for (const char* link : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a.example\nrm"})
        EXPECT_FALSE(Web::OpenLink(link)) << link;
}

TEST_F(System, ARequestIsUnderWayWhileItIsHeldAndUnanswered)
{
    // Neither answers a request nor holds on to it, which leaves the test's own pointers as the
    // only ones.
    struct Keeping : IWebClient {
        void Send(const WebRequestPtr&) override {}
    };
    EXPECT_FALSE(Web::AnyUnderWay());
    Engine::Provide<IWebClient>(std::make_unique<Keeping>());
    WebRequestPtr answered = Web::Get("http://a.example"), dropped = Web::Get("http://b.example");
    EXPECT_TRUE(Web::AnyUnderWay());
    answered->isDone = true;
    EXPECT_TRUE(Web::AnyUnderWay());
    // Letting go of the last pointer ends a request that was never answered.
    dropped.reset();
    EXPECT_FALSE(Web::AnyUnderWay());
}

}
}
