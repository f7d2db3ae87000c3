/*
 * Runs the engine's web client against a server on the loopback interface, and then against
 * libraries that are absent or lack something it uses. Each fixture provides its client in its
 * constructor, the tests start requests through Web::Get, and StepUntil steps the engine until
 * they are done.
 */
#include "platform/CurlWebClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

struct WebClient : EngineTest {
    WebClient() { Engine::Provide(MakeWebClient()); }

    // Steps the engine until the request is done, then returns a copy of it. A request that never
    // finishes fails the test with its URL.
    WebRequest Fetch(const std::string& url, float timeout = 15)
    {
        const WebRequestPtr request = Web::Get(url, timeout);
        EXPECT_TRUE(StepUntil([&] { return request->isDone; })) << url;
        return *request;
    }

    // As a member it is ready before the constructor's body runs, and it goes before the base
    // fixture does.
    LoopbackServer server;
};

TEST_F(WebClient, FollowsRedirectsToABody)
{
    server.Serve("/old", {.status = 302, .location = "/new"});
    server.Serve("/new", {.body = "hello"});
    EXPECT_EQ(Fetch(server.Host() + "/old").body, "hello");
}

// The 500 carries a body that must be dropped. The file scheme is tried both directly and as the
// target of a redirect, as a request may begin with http and end elsewhere. The last two are a
// port where no server is expected and an empty URL.
TEST_F(WebClient, ErrorsAndOtherSchemesFailWithoutABody)
{
    server.Serve("/broken", {.body = "{}", .status = 500});
    server.Serve("/sly", {.status = 302, .location = "file:///etc/passwd"});
    for (const std::string& url : {server.Host() + "/broken", server.Host() + "/sly", std::string("file:///etc/passwd"),
                                   std::string("http://127.0.0.1:1/"), std::string()}) {
        const WebRequest request = Fetch(url);
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_EQ(request.body, "") << url;
    }
}

TEST_F(WebClient, AnAnswerLongerThanItsRequestTakesFailsAndSaysSo)
{
    // The limit itself is still allowed: 100000 bytes arrive whole, and one more fails the request
    // and leaves its body empty instead of cut short. Both run together, so one failing must not
    // disturb the other.
    constexpr std::size_t Most = 100'000;
    server.Serve("/long", {.body = std::string(Most + 1, 'x')});
    server.Serve("/full", {.body = std::string(Most, 'x')});
    const WebRequestPtr longer = Web::Get(server.Host() + "/long", 15, Most),
                        full = Web::Get(server.Host() + "/full", 15, Most);
    ASSERT_TRUE(StepUntil([&] { return longer->isDone && full->isDone; }));
    EXPECT_EQ(longer->error, "the answer is longer than 100000 bytes");
    EXPECT_EQ(longer->body, "");
    EXPECT_TRUE(full->Succeeded());
    EXPECT_EQ(full->body.size(), Most);
}

TEST_F(WebClient, AStalledServerTimesOutWhileStepsGoOn)
{
    server.Stall("/");
    EXPECT_FALSE(Fetch(server.Host() + "/slow", 0.5f).Succeeded());
    // Had the wait for the answer blocked a step, the frame count would have stayed low.
    EXPECT_GT(engine.Frame(), 2);
}

struct WebClientWithoutItsLibrary : EngineTest {
    WebClientWithoutItsLibrary() { Engine::Provide(MakeWebClient("libcurl-that-is-not-there.so")); }
};

TEST_F(WebClientWithoutItsLibrary, FinishesEveryRequestAsAFailure)
{
    const std::vector<WebRequestPtr> requests = {Web::Get("http://127.0.0.1:1/a"), Web::Get("http://127.0.0.1:1/b")};
    EXPECT_TRUE(StepUntil([&] { return requests[0]->isDone && requests[1]->isDone; }));
    // The first two are asked for before any has failed, this one after the client has already
    // failed some; both must finish.
    const WebRequestPtr later = Web::Get("http://127.0.0.1:1/c");
    EXPECT_TRUE(StepUntil([&] { return later->isDone; }));
    for (const WebRequestPtr& request : {requests[0], requests[1], later})
        EXPECT_FALSE(request->Succeeded());
}

// OLD_CURL names a library that refuses an option the client needs, so requests must fail with
// that error and not run without the option.
struct WebClientThatCannotBeLimited : EngineTest {
    WebClientThatCannotBeLimited() { Engine::Provide(MakeWebClient(OLD_CURL)); }
};

TEST_F(WebClientThatCannotBeLimited, MakesNoTransferAndFailsTheRequests)
{
    const WebRequestPtr request = Web::Get("http://127.0.0.1:1/icon");
    EXPECT_TRUE(StepUntil([&] { return request->isDone; }));
    const WebRequestPtr later = Web::Get("http://127.0.0.1:1/feed");
    EXPECT_TRUE(StepUntil([&] { return later->isDone; }));
    for (const WebRequestPtr& failed : {request, later}) {
        EXPECT_FALSE(failed->Succeeded());
        EXPECT_EQ(failed->error, "an unknown option was passed in");
    }
    EXPECT_EQ(warnings.size(), 1u) << "the library is judged once, when it opens";
}

struct WebClientWithoutWaysToEndSooner : EngineTest {
    WebClientWithoutWaysToEndSooner() { Engine::Provide(MakeWebClient(PLAIN_CURL)); }
};

// This fixture starts no server, so the body "fetched" comes from the library that PLAIN_CURL
// names. What that library lacks must cost neither the answer nor a warning.
TEST_F(WebClientWithoutWaysToEndSooner, StillFetches)
{
    const std::vector<WebRequestPtr> requests = {Web::Get("http://127.0.0.1:1/a"), Web::Get("http://127.0.0.1:1/b")};
    EXPECT_TRUE(StepUntil([&] { return requests[0]->isDone && requests[1]->isDone; }));
    for (const WebRequestPtr& request : requests)
        EXPECT_EQ(request->body, "fetched") << request->error;
    EXPECT_THAT(warnings, testing::IsEmpty());
}

}
}
