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
                   [this](const std::string& text) { Parse(text); });
}

void LoadingCpManager::Parse(std::string_view text)
{
    const Data answer = Data::Parse(text);
    if (!answer.IsMap())
        return;
    list = GameItem::ReadFirst(answer["games"], answer["baseUrl"].String(), LoadingCP::Places,
                               "the loading feed's \"games\"");
    for (const LoadingCPDataItem& app : list)
        CPManager::Instance().AppendIcon(app.icon);
    ready = true;
    OnReady();
}

}
