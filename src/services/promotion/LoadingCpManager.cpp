/*
 * Fetches the loading screen's apps, keeps them in the list and holds their icons. The request's
 * callback reads the answer, and the function it returns hands the result to Take. Take raises
 * OnReady last, so that listeners find the list filled and Ready true.
 */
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
                   [this](const Data& answer, Feeds::Warnings& warnings) -> Feeds::Taken {
                       // An answer that is not a map leaves the list and ready as they were.
                       if (!answer.IsMap())
                           return {};
                       return [this, read = GameItem::ReadFirst(answer["games"], answer["baseUrl"].String(),
                                                                LoadingCP::Places, "the loading feed's \"games\"",
                                                                warnings)]() mutable { Take(std::move(read)); };
                   });
}

void LoadingCpManager::Take(std::vector<LoadingCPDataItem> read)
{
    list = std::move(read);
    HoldShownIcons();
    ready = true;
    OnReady();
}

void LoadingCpManager::HoldShownIcons()
{
    CPManager& icons = CPManager::Instance();
    // Waits for an earlier list end first, since a late callback would put its icon at the same
    // index of the new one.
    for (const std::string& address : std::exchange(shownAddresses, {}))
        icons.AppendIcon(address).StopWaiting(this);
    // Sized before the requests, because their callbacks write by index.
    shownIcons.assign(list.size(), nullptr);
    for (std::size_t i = 0; i < shownIcons.size(); ++i) {
        shownAddresses.push_back(list[i].icon);
        icons.AppendIcon(list[i].icon).WhenReady(this, [this, i](SpritePtr icon) { shownIcons[i] = std::move(icon); });
    }
}

}
