#include "platform/CurlWebClient.h"

#include "engine/core/Engine.h"

#include <curl/curl.h>

#include <list>

namespace confetti {
namespace {

/// Far more than any feed or icon; a server cannot fill the memory.
constexpr std::size_t LargestBody = 32 << 20;

class CurlLibrary {
public:
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CurlLibrary(const CurlLibrary&) = delete;
    ~CurlLibrary() { curl_global_cleanup(); }
};

class Transfer {
public:
    Transfer(CURLM* multi, const WebRequestPtr& request) : request(request), multi(multi)
    {
        curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request->timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a transfer waits for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer()
    {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Finish(CURLcode result)
    {
        const WebRequestPtr waiting = std::exchange(request, {}).lock();
        if (!waiting)
            return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK)
            waiting->error = curl_easy_strerror(result);
        else if (status / 100 != 2)
            waiting->error = "HTTP " + std::to_string(status);
        else
            waiting->body = std::move(body);
        waiting->isDone = true;
    }

    CURL* const easy = curl_easy_init();
    std::weak_ptr<WebRequest> request;

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        std::string& body = static_cast<Transfer*>(self)->body;
        body.append(bytes, count);
        return body.size() <= LargestBody ? count : 0;
    }

    CURLM* multi;
    std::string body;
};

class CurlWebClient final : public IWebClient, public Object {
public:
    CurlWebClient() { Engine::Get().On(Phase::Answers).Add(this, &CurlWebClient::Poll); }

    void Send(const WebRequestPtr& request) override { transfers.emplace_back(multi.get(), request); }

private:
    void Poll()
    {
        if (transfers.empty())
            return;
        int left = 0;
        curl_multi_perform(multi.get(), &left);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left))
            for (Transfer& transfer : transfers)
                if (message->msg == CURLMSG_DONE && transfer.easy == message->easy_handle)
                    transfer.Finish(message->data.result);
        transfers.remove_if([](const Transfer& transfer) { return transfer.request.expired(); });
    }

    CurlLibrary library;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::list<Transfer> transfers;
};

}

std::unique_ptr<IWebClient> MakeWebClient()
{
    return std::make_unique<CurlWebClient>();
}

}
