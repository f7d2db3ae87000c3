#include "platform/CurlWebClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <list>
#include <vector>

#include <dlfcn.h>

namespace confetti {
namespace {

/// Far more than any feed or icon; a server cannot fill the memory.
constexpr std::size_t LargestBody = 32 << 20;
constexpr long MostRedirects = 8;

void Fail(WebRequest& request, const std::string& error)
{
    request.error = error;
    request.isDone = true;
}

/// libcurl, opened on a thread of its own when the first request is sent. Linked in, it and the two dozen libraries
/// that it needs would be loaded before the first frame, and searched by every library that the graphics driver
/// loads after them. It stays loaded to the end.
class CurlLibrary {
public:
    /// Null when the library or one of its functions is missing.
    static std::unique_ptr<const CurlLibrary> Open(const std::string& name)
    {
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        auto library = std::unique_ptr<CurlLibrary>(new CurlLibrary(handle));
        if (!library->complete || library->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return nullptr;
        library->initialised = true;
        library->LearnOptions();
        return library;
    }
    CurlLibrary(const CurlLibrary&) = delete;
    ~CurlLibrary()
    {
        if (initialised)
            global_cleanup();
    }

private:
    // These come before the functions, which are found as they are made.
    void* handle;
    bool complete = true;
    bool initialised = false;

public:
#define CONFETTI_CURL_FUNCTION(name) decltype(&curl_##name) name = Find<decltype(&curl_##name)>("curl_" #name)
    CONFETTI_CURL_FUNCTION(global_init);
    CONFETTI_CURL_FUNCTION(global_cleanup);
    CONFETTI_CURL_FUNCTION(easy_init);
    CONFETTI_CURL_FUNCTION(easy_setopt);
    CONFETTI_CURL_FUNCTION(easy_getinfo);
    CONFETTI_CURL_FUNCTION(easy_strerror);
    CONFETTI_CURL_FUNCTION(easy_cleanup);
    CONFETTI_CURL_FUNCTION(multi_init);
    CONFETTI_CURL_FUNCTION(multi_add_handle);
    CONFETTI_CURL_FUNCTION(multi_remove_handle);
    CONFETTI_CURL_FUNCTION(multi_perform);
    CONFETTI_CURL_FUNCTION(multi_info_read);
    CONFETTI_CURL_FUNCTION(multi_cleanup);
#undef CONFETTI_CURL_FUNCTION

    /// Addresses come from feeds, so a transfer keeps to http and https, also when it is redirected, and to its time.
    CURLcode Limit(CURL* easy, long timeoutMs) const
    {
        CURLcode result = CURLE_OK;
        const auto set = [&](CURLoption option, auto value) {
            if (result == CURLE_OK)
                result = easy_setopt(easy, option, value);
        };
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MostRedirects);
        set(CURLOPT_TIMEOUT_MS, timeoutMs);
        return result;
    }

    /// What lets a transfer end sooner, where the library knows it: no signals, and no wait at the end for a name
    /// look-up that hangs. A library without them still fetches.
    void Hasten(CURL* easy) const
    {
        if (knowsNoSignal)
            easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (knowsQuickExit)
            easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    /// Why no transfer can be limited, and so none is made; empty when they can.
    std::string refusal;

private:
    explicit CurlLibrary(void* handle) : handle(handle) {}

    /// Tries the options once, on a transfer that is never made, rather than finding out at every transfer.
    void LearnOptions()
    {
        CURL* trial = easy_init();
        if (!trial) {
            refusal = "no transfer can be made";
            return;
        }
        if (const CURLcode limited = Limit(trial, 1); limited != CURLE_OK)
            refusal = easy_strerror(limited);
        knowsNoSignal = easy_setopt(trial, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        knowsQuickExit = easy_setopt(trial, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK;
        easy_cleanup(trial);
    }

    bool knowsNoSignal = false, knowsQuickExit = false;

    template <typename Function>
    Function Find(const char* name)
    {
        const auto function = reinterpret_cast<Function>(dlsym(handle, name));
        complete = complete && function;
        return function;
    }
};

class Transfer {
public:
    Transfer(const CurlLibrary& curl, CURLM* multi, const WebRequestPtr& request)
        : request(request), mostBytes(std::min(request->mostBytes, LargestBody)), curl(curl), multi(multi),
          easy(curl.easy_init())
    {
        // A transfer whose limits cannot all be set is not made at all.
        const bool limited = easy && Succeeded(curl.Limit(easy, static_cast<long>(request->timeoutSeconds * 1000))) &&
                             Succeeded(curl.easy_setopt(easy, CURLOPT_URL, request->url.c_str())) &&
                             Succeeded(curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive)) &&
                             Succeeded(curl.easy_setopt(easy, CURLOPT_WRITEDATA, this));
        if (!limited) {
            Refuse();
            return;
        }
        curl.Hasten(easy);
        added = curl.multi_add_handle(multi, easy) == CURLM_OK;
        if (!added)
            Refuse();
    }
    Transfer(const Transfer&) = delete;
    ~Transfer()
    {
        if (added)
            curl.multi_remove_handle(multi, easy);
        if (easy)
            curl.easy_cleanup(easy);
    }

    bool Is(CURL* handle) const { return handle == easy; }

    /// Ends the request as failed without its having been sent.
    void Refuse()
    {
        if (const WebRequestPtr waiting = std::exchange(request, {}).lock())
            Fail(*waiting, refusal);
    }

    void Finish(CURLcode result)
    {
        const WebRequestPtr waiting = std::exchange(request, {}).lock();
        if (!waiting)
            return;
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR && body.size() > mostBytes)
            waiting->error = fmt::format("the answer is longer than {} bytes", mostBytes);
        else if (result != CURLE_OK)
            waiting->error = curl.easy_strerror(result);
        else if (status / 100 != 2)
            waiting->error = "HTTP " + std::to_string(status);
        else
            waiting->body = std::move(body);
        waiting->isDone = true;
    }

    std::weak_ptr<WebRequest> request;

private:
    const std::size_t mostBytes;
    bool Succeeded(CURLcode result)
    {
        if (result != CURLE_OK)
            refusal = curl.easy_strerror(result);
        return result == CURLE_OK;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer.body.append(bytes, count);
        return transfer.body.size() <= transfer.mostBytes ? count : 0;
    }

    const CurlLibrary& curl;
    CURLM* multi;
    CURL* const easy;
    bool added = false;
    std::string refusal = "it cannot be made";
    std::string body;
};

class CurlWebClient final : public IWebClient, public Object {
public:
    explicit CurlWebClient(std::string library) : libraryName(std::move(library))
    {
        Engine::Get().On(Phase::Answers).Add(this, &CurlWebClient::Poll);
    }
    CurlWebClient(const CurlWebClient&) = delete;
    ~CurlWebClient()
    {
        transfers.clear();
        if (multi)
            curl->multi_cleanup(multi);
    }

    void Send(const WebRequestPtr& request) override
    {
        if (multi)
            return Start(request);
        waiting.push_back(request);
        if (!opening.valid() && !unusable)
            opening = opener.Run([name = libraryName] { return CurlLibrary::Open(name); });
    }

private:
    void Poll()
    {
        if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Opened(opening.get());
        if (unusable)
            for (const std::weak_ptr<WebRequest>& request : std::exchange(waiting, {}))
                if (const WebRequestPtr sent = request.lock())
                    Fail(*sent, libraryName + " cannot be used");
        if (transfers.empty())
            return;
        int left = 0;
        curl->multi_perform(multi, &left);
        while (const CURLMsg* message = curl->multi_info_read(multi, &left))
            for (Transfer& transfer : transfers)
                if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle))
                    transfer.Finish(message->data.result);
        transfers.remove_if([](const Transfer& transfer) { return transfer.request.expired(); });
    }

    void Opened(std::unique_ptr<const CurlLibrary> library)
    {
        curl = std::move(library);
        multi = curl ? curl->multi_init() : nullptr;
        unusable = !multi;
        if (unusable)
            return Log::Warning("{} cannot be used; nothing is downloaded", libraryName);
        if (!curl->refusal.empty())
            Log::Warning("{} cannot keep a transfer to http and https ({}); nothing is downloaded", libraryName,
                         curl->refusal);
        for (const std::weak_ptr<WebRequest>& request : std::exchange(waiting, {}))
            if (const WebRequestPtr sent = request.lock())
                Start(sent);
    }

    void Start(const WebRequestPtr& request)
    {
        if (curl->refusal.empty())
            transfers.emplace_back(*curl, multi, request);
        else
            Fail(*request, curl->refusal);
    }

    std::string libraryName;
    std::future<std::unique_ptr<const CurlLibrary>> opening;
    std::unique_ptr<const CurlLibrary> curl;
    CURLM* multi = nullptr;
    bool unusable = false;
    /// What was sent before the library was open.
    std::vector<std::weak_ptr<WebRequest>> waiting;
    std::list<Transfer> transfers;
    /// The library is opened on a thread of its own, which reads it from the disk.
    Workers opener{1};
};

}

std::unique_ptr<IWebClient> MakeWebClient(const std::string& library)
{
    return std::make_unique<CurlWebClient>(library);
}

}
