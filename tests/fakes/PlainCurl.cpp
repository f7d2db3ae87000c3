// A network library as it was before a transfer could be kept from signals or end without waiting for a name look-up:
// it knows every other option. Each transfer is answered at once, with "fetched".

#include <curl/curl.h>

#include <algorithm>
#include <cstdarg>
#include <deque>
#include <string_view>

namespace {

// What one transfer handle keeps of its options: where the answer's bytes go, and the pointer
// passed along with them. Both must be set before the handle is performed, since the callback is
// called unconditionally.
struct Easy {
    curl_write_callback write = nullptr;
    void* data = nullptr;
};

// A handle waits in added until the next perform, then in answered until its message is read.
std::deque<CURL*> added, answered;
// curl_multi_info_read hands out a pointer to this, so what it says holds until the next read
// overwrites it.
CURLMsg message;

}

extern "C" {

CURLcode curl_global_init(long)
{
    return CURLE_OK;
}

void curl_global_cleanup() {}

CURL* curl_easy_init()
{
    return new Easy;
}

CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    // These two are turned down before va_start, so this return owes no va_end.
    if (option == CURLOPT_NOSIGNAL || option == CURLOPT_QUICK_EXIT)
        return CURLE_UNKNOWN_OPTION;
    auto* easy = static_cast<Easy*>(handle);
    std::va_list value;
    va_start(value, option);
    if (option == CURLOPT_WRITEFUNCTION)
        easy->write = va_arg(value, curl_write_callback);
    else if (option == CURLOPT_WRITEDATA)
        easy->data = va_arg(value, void*);
    va_end(value);
    return CURLE_OK;
}

CURLcode curl_easy_getinfo(CURL*, CURLINFO info, ...)
{
    std::va_list value;
    va_start(value, info);
    if (info == CURLINFO_RESPONSE_CODE)
        *va_arg(value, long*) = 200;
    va_end(value);
    return CURLE_OK;
}

const char* curl_easy_strerror(CURLcode)
{
    return "no error";
}

void curl_easy_cleanup(CURL* handle)
{
    delete static_cast<Easy*>(handle);
}

CURLM* curl_multi_init()
{
    static int handle;
    return &handle;
}

CURLMcode curl_multi_add_handle(CURLM*, CURL* handle)
{
    added.push_back(handle);
    return CURLM_OK;
}

CURLMcode curl_multi_remove_handle(CURLM*, CURL* handle)
{
    // A handle may be taken out before it is performed or before its message is read. Left in
    // either list, it would dangle once curl_easy_cleanup deletes it.
    std::erase(added, handle);
    std::erase(answered, handle);
    return CURLM_OK;
}

CURLMcode curl_multi_perform(CURLM*, int* running)
{
    for (CURL* handle : added) {
        auto* easy = static_cast<Easy*>(handle);
        char body[] = "fetched";
        // The view's length stops at the terminator, so 7 bytes are written where the size of the
        // array would give 8.
        easy->write(body, 1, std::string_view(body).size(), easy->data);
        answered.push_back(handle);
    }
    added.clear();
    *running = 0;
    return CURLM_OK;
}

CURLMsg* curl_multi_info_read(CURLM*, int* left)
{
    *left = 0;
    if (answered.empty())
        return nullptr;
    message = {CURLMSG_DONE, answered.front(), {}};
    message.data.result = CURLE_OK;
    // Taken out before the count: with two answers waiting, the reads report 1 and then 0 left,
    // and a third gives null.
    answered.pop_front();
    *left = static_cast<int>(answered.size());
    return &message;
}

CURLMcode curl_multi_cleanup(CURLM*)
{
    return CURLM_OK;
}
}
