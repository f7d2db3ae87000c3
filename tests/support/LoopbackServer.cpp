/*
 * Runs an HTTP server on a thread of its own that answers from what the test has set up. The
 * constructor binds a free port, sends each GET to Answer and returns once the server runs. Serve
 * and Stall may change the replies and the held prefix while requests come in, so the test's
 * thread and the server's share them under one mutex.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Engine.h"
#include "support/Patience.h"

#include <httplib.h>

#include <condition_variable>

namespace confetti {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock guard(lock);
        // Recorded before the wait, so that a test can see a stalled request arrive.
        requests.push_back({request.path, {request.params.begin(), request.params.end()}});
        // Waiting gives up the lock, so Serve, Stall and other requests go on. The reply is looked
        // up only afterwards, so one served during the stall is the one sent. With "/a" stalled,
        // "/a/b" waits and "/b" passes.
        released.wait(guard, [&] { return stalled.empty() || !request.path.starts_with(stalled); });
        static const auto missing = std::make_shared<const Reply>(Reply{.status = 404});
        const auto reply = replies.contains(request.path) ? replies[request.path] : missing;
        response.status = reply->status;
        // Sent from the one copy, so that a huge answer costs the test's memory nothing while it is sent. The server
        // never ends a reply of no bytes that is sent so.
        if (!reply->body.empty())
            response.set_content_provider(reply->body.size(), "application/octet-stream",
                                          [reply](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // This runs after Answer has returned, and its own
                                              // share of the reply keeps the body alive if Serve
                                              // replaces it meanwhile.
                                              return sink.write(reply->body.data() + offset, length);
                                          });
        if (!reply->location.empty())
            response.set_header("Location", reply->location);
    }

    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::mutex lock;
    std::condition_variable released;
    std::string stalled;
    std::map<std::string, std::shared_ptr<const Reply>> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>())
{
    setenv("no_proxy", "127.0.0.1", 1);
    state->server.set_keep_alive_max_count(1);
    state->server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // The destructor may follow at once, and its stop is meant for a server that runs.
    while (!state->server.is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer()
{
    // A request still held in Answer would keep its thread busy, and the join below would not
    // return.
    Release();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Host() const
{
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void LoopbackServer::Serve(const std::string& path, Reply reply)
{
    const std::lock_guard guard(state->lock);
    state->replies[path] = std::make_shared<const Reply>(std::move(reply));
}

void LoopbackServer::Stall(const std::string& prefix)
{
    const std::lock_guard guard(state->lock);
    state->stalled = prefix;
    state->released.notify_all();
}

void LoopbackServer::Release()
{
    Stall("");
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard guard(state->lock);
    return state->requests;
}

bool StepUntil(const std::function<bool()>& condition, const std::function<void(double stepMs)>& timed)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Get().Step();
        if (timed)
            timed(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more, so that a last step that ran past the deadline still counts.
    return condition();
}

}
