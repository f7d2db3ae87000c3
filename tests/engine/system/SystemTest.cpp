#include "engine/core/Files.h"
#include "engine/system/ObjectPool.h"
#include "engine/system/Preferences.h"
#include "engine/system/Web.h"
#include "support/EngineTest.h"

#include <FaultyDisk.h>

#include <cerrno>

namespace confetti {
namespace {

using System = EngineTest;

TEST_F(System, APoolReusesUpToItsLimitAndCullsSpares)
{
    ObjectPool pool("pool", std::make_shared<Prefab>(Data::Parse("{}")), {.limit = 3, .cullAbove = 1, .cullDelay = 1});
    Node* const out[] = {pool.Spawn(), pool.Spawn(), pool.Spawn()};
    EXPECT_EQ(pool.Spawn(), nullptr);
    for (Node* instance : out)
        pool.Despawn(instance);
    Wait(3);
    EXPECT_EQ(pool.SpareCount(), 1);
    EXPECT_EQ(pool.Spawn(), out[0]);
}

TEST_F(System, PreferencesKeepWhatIsOnTheDisk)
{
    const std::string file = dataFolder.path + "/preferences.json";
    Files::Write(file, R"({"old": 4, "odd": []})");
    Preferences::SetInt("new", 1);
    EXPECT_EQ(Preferences::GetInt("odd", 9), 9);
    Files::Settle();
    EXPECT_EQ(Files::Read(file), R"({"new":1,"old":4})");
}

TEST_F(System, PreferencesThatCannotBeReadAreNotWrittenOver)
{
    const std::string file = dataFolder.path + "/preferences.json";
    Files::Write(file, R"({"old": 4})");
    FaultyDisk::FailReads("preferences.json", EIO, 1000);
    Preferences::SetInt("new", 1);
    EXPECT_EQ(Preferences::GetInt("new"), 1);
    FaultyDisk::Mend();
    Files::Settle();
    EXPECT_EQ(Files::Read(file), R"({"old": 4})");
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(System, OnlyWebAndStoreLinksAreOpened)
{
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
    struct Keeping : IWebClient {
        void Send(const WebRequestPtr&) override {}
    };
    EXPECT_FALSE(Web::AnyUnderWay());
    Engine::Provide<IWebClient>(std::make_unique<Keeping>());
    WebRequestPtr answered = Web::Get("http://a.example"), dropped = Web::Get("http://b.example");
    EXPECT_TRUE(Web::AnyUnderWay());
    answered->isDone = true;
    EXPECT_TRUE(Web::AnyUnderWay());
    dropped.reset();
    EXPECT_FALSE(Web::AnyUnderWay());
}

}
}
