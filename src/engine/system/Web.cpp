#include "engine/system/Web.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace confetti::Web {
namespace {

std::vector<std::weak_ptr<WebRequest>> sent;

}

WebRequestPtr Get(std::string url, float timeoutSeconds)
{
    const auto request = std::make_shared<WebRequest>(WebRequest{std::move(url), timeoutSeconds});
    if (auto* client = Engine::Find<IWebClient>()) {
        client->Send(request);
        sent.push_back(request);
    } else {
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
    std::erase_if(sent, [](const std::weak_ptr<WebRequest>& request) {
        const WebRequestPtr held = request.lock();
        return !held || held->isDone;
    });
    return !sent.empty();
}

bool OpenLink(const std::string& url)
{
    const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market:");
    const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
    if (!known || !plain) {
        Log::Warning("the link \"{}\" is not opened", url);
        return false;
    }
    auto* opener = Engine::Find<ILinkOpener>();
    return opener && opener->Open(url);
}

}
