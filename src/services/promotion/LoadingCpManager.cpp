#include "services/promotion/LoadingCpManager.h"

#include "config/Settings.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/LoadingCP.h"

#include <fmt/core.h>

namespace confetti {

void LoadingCpManager::DoInit()
{
    const std::string query =
        fmt::format("?id={}&p={}&_cache={}", Feeds::ApplicationId(), Feeds::Platform(), Feeds::RandomKey());
    Feeds::Request(this, Settings::Get().loadingPromotionHost, "/loadingcp/config" + query,
                   [this](const Data& answer) { Parse(answer); });
}

void LoadingCpManager::Parse(const Data& answer)
{
    if (!answer.IsMap())
        return;
    list = GameItem::ReadFirst(answer["games"], answer["baseUrl"].String(), LoadingCP::Places,
                               "the loading feed's \"games\"");
    HoldShownIcons();
    ready = true;
    OnReady();
}

void LoadingCpManager::HoldShownIcons()
{
    CPManager& icons = CPManager::Instance();
    for (const std::string& address : std::exchange(shownAddresses, {}))
        icons.AppendIcon(address).StopWaiting(this);
    shownIcons.assign(list.size(), nullptr);
    for (std::size_t i = 0; i < shownIcons.size(); ++i) {
        shownAddresses.push_back(list[i].icon);
        icons.AppendIcon(list[i].icon).WhenReady(this, [this, i](SpritePtr icon) { shownIcons[i] = std::move(icon); });
    }
}

}
