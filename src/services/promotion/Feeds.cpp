#include "services/promotion/Feeds.h"

#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/Web.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/LoadingCpManager.h"

#include <cctype>

namespace confetti {
namespace {

Routine Await(WebRequestPtr request, std::function<void(const std::string&)> answered)
{
    co_await Web::Finished(request);
    if (request->Succeeded())
        answered(request->body);
    else
        Log::Warning("no answer from {} : {}", request->url, request->error);
}

}

void StartPromotionFeeds()
{
    CPManager::Instance().DoInit();
    LoadingCpManager::Instance().DoInit();
}

GameItem GameItem::Read(const Data& entry, const std::string& baseUrl)
{
    return {baseUrl + entry["icon"].String(), entry["link"].String()};
}

std::vector<GameItem> GameItem::ReadAll(const Data& entries, const std::string& baseUrl)
{
    std::vector<GameItem> items;
    for (const Data& entry : entries.Items())
        items.push_back(Read(entry, baseUrl));
    return items;
}

void Feeds::Request(const Object* owner, const std::string& host, const std::string& pathAndQuery,
                    std::function<void(const std::string&)> answered)
{
    if (!host.empty())
        StartRoutine(owner, Await(Web::Get(host + pathAndQuery), std::move(answered)));
}

Routine Feeds::FetchPicture(std::string url, OutsidePicture& picture, OutsidePicture::Remake remake)
{
    const WebRequestPtr request = Web::Get(url);
    co_await Web::Finished(request);
    OutsidePicture decoded;
    if (request->Succeeded())
        co_await OutsidePicture::Decode(std::move(request->body), LargestPictureSide, decoded, std::move(remake));
    if (!decoded.sprite) {
        Log::Warning("could not download file {} : {}", url, request->Succeeded() ? decoded.fault : request->error);
        co_return;
    }
    picture = std::move(decoded);
}

Routine Feeds::FetchPicture(std::string url, SpritePtr& picture)
{
    OutsidePicture fetched;
    co_await FetchPicture(std::move(url), fetched);
    if (fetched.sprite)
        picture = std::move(fetched.sprite);
}

std::string Feeds::ApplicationId()
{
    return PercentEncode(Settings::Get().applicationId);
}

std::string Feeds::Platform()
{
    return PercentEncode(Settings::Get().platform);
}

std::string Feeds::RandomKey()
{
    return fmt::format("{:.7f}", Random::Range(0.f, 1.f));
}

std::string Feeds::PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += static_cast<char>(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

}
