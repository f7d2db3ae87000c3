#pragma once

#include "engine/core/Routine.h"

#include <limits>
#include <string>

namespace confetti {

/// An HTTP GET under way. Letting go of it abandons the request.
struct WebRequest {
    std::string url;
    float timeoutSeconds = 15;
    /// A longer answer fails as it arrives, before the rest is fetched. No client takes more than its own limit.
    std::size_t mostBytes = std::numeric_limits<std::size_t>::max();

    bool isDone = false;
    /// Empty on success. Any status but 2xx is a failure, and leaves no body.
    std::string error;
    std::string body;

    bool Succeeded() const { return isDone && error.empty(); }
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

/// Carries requests out without ever blocking, over http and https only, and finishes them in Phase::Answers.
class IWebClient {
public:
    virtual ~IWebClient() = default;
    virtual void Send(const WebRequestPtr& request) = 0;
};

/// Shows an address in whatever the system has for it. False when it is refused.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

namespace Web {

/// Without a client the request has failed already.
WebRequestPtr Get(std::string url, float timeoutSeconds = 15,
                  std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
Routine Finished(WebRequestPtr request);
/// Whether a request that is still held waits for its answer.
bool AnyUnderWay();

/// Opens http, https and market links and nothing else, since addresses also come from feeds.
bool OpenLink(const std::string& url);
/// Whether OpenLink would try it.
bool IsOpenable(const std::string& url);

}
}
