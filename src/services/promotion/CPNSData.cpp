#include "services/promotion/CPNSData.h"

#include "engine/core/Log.h"
#include "services/promotion/CPDetail.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/CPStartPage.h"

namespace confetti {
namespace {

/// The games that the first `most` indexes name, in order; a game named twice is there twice. False when any index,
/// taken or not, is not one of the games'.
bool Pick(const Data& games, const std::string& baseUrl, const Data& indexes, std::size_t most, std::string_view list,
          std::vector<GameItem>& picked)
{
    const std::vector<Data> all = indexes.Items();
    const int count = static_cast<int>(games.Items().size());
    for (const Data& entry : all) {
        const int index = entry.Int(-1);
        if (index < 0 || index >= count)
            return false;
        if (picked.size() < most)
            picked.push_back(GameItem::Read(games[index], baseUrl));
    }
    Feeds::NoteLeftOut(list, all.size(), most);
    return true;
}

}

void Config::Parse(const Data& answer)
{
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

    const Data games = answer["games"];
    if (!Pick(games, baseUrl, answer["reclist"], CPStartPage::MostApps, "the cross-promotion feed's \"reclist\"",
              parsed.startPageList) ||
        !Pick(games, baseUrl, answer["list"], CPDetail::MostApps, "the cross-promotion feed's \"list\"",
              parsed.detailList))
        return Log::Warning("the cross-promotion feed lists a game that it does not have");

    config = std::move(parsed);
    isReady = true;
    OnReady();
}

}
