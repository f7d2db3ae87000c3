#include "services/promotion/CPNSData.h"

#include "engine/core/Log.h"
#include "services/promotion/CPManager.h"

namespace confetti {
namespace {

/// False when an index is not one of the games'.
bool Pick(const std::vector<GameItem>& games, const Data& indexes, std::vector<GameItem>& picked)
{
    for (const Data& entry : indexes.Items()) {
        const int index = entry.Int(-1);
        if (index < 0 || index >= std::ssize(games))
            return false;
        picked.push_back(games[index]);
    }
    return true;
}

}

void Config::Parse(std::string_view text)
{
    const Data answer = Data::Parse(text);
    if (!answer.IsMap() || answer["status"].String() == "off")
        return;

    const std::string baseUrl = answer["baseUrl"].String();
    ConfigData parsed;
    parsed.rec = GameItem::Read(answer["rec"], baseUrl);
    parsed.newGame = GameItem::Read(answer["newGame"], baseUrl);
    parsed.feature = GameItem::Read(answer["feature"], baseUrl);

    // The start page's two buttons stay hidden until they have their pictures, so those go first.
    CPManager::Instance().AppendIcon(parsed.rec.icon);
    if (const std::string hoticon = answer["hoticon"].String(); !hoticon.empty()) {
        parsed.hoticon = baseUrl + hoticon;
        CPManager::Instance().AppendIcon(parsed.hoticon);
    }

    const std::vector<GameItem> games = GameItem::ReadAll(answer["games"], baseUrl);
    if (!Pick(games, answer["reclist"], parsed.startPageList) || !Pick(games, answer["list"], parsed.detailList))
        return Log::Warning("the cross-promotion feed lists a game that it does not have");

    config = std::move(parsed);
    isReady = true;
    OnReady();
}

}
