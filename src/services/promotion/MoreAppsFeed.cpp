/*
 * Asks for the more-apps feed, and holds what its strips need to show an app. Request turns a
 * sound answer into at most MostApps apps and the badge's address, and passes them to the caller's
 * callback. IsPad helps to choose how many icons a strip has, and ShowAppIcon fills one icon's
 * node once its picture is there.
 */
#include "services/promotion/MoreAppsFeed.h"

#include "config/Settings.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "services/promotion/Pages.h"
#include "services/settings/Grownups.h"

#include <fmt/core.h>

#include <cctype>

namespace confetti {
namespace {

constexpr std::string_view PAD_MATCH = "pad";
// A 4:3 screen, at about 1.33, falls below this, and a 16:9 one, at about 1.78, does not.
constexpr float NarrowestPhone = 1.5f;

}

void MoreAppsFeed::Request(const Object* owner, const std::string& cacheKey, std::function<void(MoreAppsFeed)> answered)
{
    const std::string query =
        fmt::format("?app_id={}&platform={}&_cache={}", Feeds::ApplicationId(), Feeds::Platform(), cacheKey);
    Feeds::Request(
        owner, Settings::Get().moreAppsHost, "/appinfo/getVrellInfo/" + query,
        [answered = std::move(answered)](const Data& answer, Feeds::Warnings& warnings) mutable -> Feeds::Taken {
            // Without a map there is nothing to take, and answered is not called.
            if (!answer.IsMap())
                return {};
            const std::string baseUrl = answer["baseUrl"].String();
            return [answered = std::move(answered),
                    feed = MoreAppsFeed{GameItem::ReadFirst(answer["apps"], baseUrl, MostApps,
                                                            "the more-apps feed's \"apps\"", warnings),
                                        baseUrl + answer["more"].String()}] { answered(feed); };
        });
}

bool IsPad()
{
    std::string model;
    for (const unsigned char c : Settings::Get().deviceModel)
        if (!model.empty() || !std::isspace(c))
            model += static_cast<char>(std::tolower(c));
    return model.starts_with(PAD_MATCH) || Screen::Width() / Screen::Height() < NarrowestPhone;
}

void ShowAppIcon(Node* target, SpritePtr icon, SpritePtr badge, std::string link)
{
    target->Need<Image>("icon")->SetSprite(std::move(icon));
    // Tested before the next line moves the badge away.
    target->Need("moreapp")->SetActive(badge != nullptr);
    target->Need<Image>("moreapp")->SetSprite(std::move(badge));
    Pages::OnTap(target, target, [link = std::move(link)] { Grownups::OpenLink(link); });
    // Shown last, when its pictures and its tap are set.
    target->SetActive(true);
}

}
