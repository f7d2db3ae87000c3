/*
 * Sends web requests through the client, if there is one, and opens links of a few known kinds.
 * Get returns at once, and the request's isDone flag tells Finished and AnyUnderWay when it is
 * over.
 */
#include "engine/system/Web.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace confetti::Web {
namespace {

/// What was handed to the client, until it is answered or let go.
struct Sent {
    std::vector<std::weak_ptr<WebRequest>> requests;
};

}

WebRequestPtr Get(std::string url, float timeoutSeconds, std::size_t mostBytes)
{
    const auto request = std::make_shared<WebRequest>(WebRequest{std::move(url), timeoutSeconds, mostBytes});
    if (auto* client = Engine::Find<IWebClient>()) {
        client->Send(request);
        // Held weakly, so this list does not keep a request alive once its owners let go.
        Engine::System<Sent>().requests.push_back(request);
    } else {
        // Already done, so Finished does not wait even one frame.
        request->isDone = true;
        request->error = "there is no network";
    }
    return request;
}

Routine Finished(WebRequestPtr request)
{
    while (!request->isDone)
        co_await NextFrame();
}

bool AnyUnderWay()
{
    Sent* sent = Engine::Find<Sent>();
    if (!sent)
        return false;
    // Requests leave the list here, so it shrinks only when someone asks.
    std::erase_if(sent->requests, [](const std::weak_ptr<WebRequest>& request) {
        const WebRequestPtr held = request.lock();
        return !held || held->isDone;
    });
    return !sent->requests.empty();
}

bool IsOpenable(const std::string& url)
{
    const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market:");
    // The unsigned type matters: as a negative char, a byte of UTF-8 would count as a control
    // character.
    const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
    return known && plain;
}

bool OpenLink(const std::string& url)
{
    if (!IsOpenable(url)) {
        Log::Warning("the link \"{}\" is not opened", url);
        return false;
    }
    auto* opener = Engine::Find<ILinkOpener>();
    return opener && opener->Open(url);
}

}
