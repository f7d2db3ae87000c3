// A network library as it was before protocols could be limited by name: it knows every other option, and would
// fetch any address. The web client must refuse to make a transfer with it, so making one ends the test.

#include <curl/curl.h>

#include <cstdlib>

extern "C" {

CURLcode curl_global_init(long)
{
    return CURLE_OK;
}

void curl_global_cleanup() {}

CURL* curl_easy_init()
{
    static int handle;
    return &handle;
}

CURLcode curl_easy_setopt(CURL*, CURLoption option, ...)
{
    return option == CURLOPT_PROTOCOLS_STR || option == CURLOPT_REDIR_PROTOCOLS_STR ? CURLE_UNKNOWN_OPTION : CURLE_OK;
}

CURLcode curl_easy_getinfo(CURL*, CURLINFO, ...)
{
    return CURLE_OK;
}

const char* curl_easy_strerror(CURLcode code)
{
    return code == CURLE_UNKNOWN_OPTION ? "an unknown option was passed in" : "no error";
}

void curl_easy_cleanup(CURL*) {}

CURLM* curl_multi_init()
{
    static int handle;
    return &handle;
}

CURLMcode curl_multi_add_handle(CURLM*, CURL*)
{
    std::abort();
}

CURLMcode curl_multi_remove_handle(CURLM*, CURL*)
{
    return CURLM_OK;
}

CURLMcode curl_multi_perform(CURLM*, int* running)
{
    *running = 0;
    return CURLM_OK;
}

CURLMsg* curl_multi_info_read(CURLM*, int* left)
{
    *left = 0;
    return nullptr;
}

CURLMcode curl_multi_cleanup(CURLM*)
{
    return CURLM_OK;
}
}
