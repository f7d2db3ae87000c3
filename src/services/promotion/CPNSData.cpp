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
          std::vector<GameItem>& picked, Feeds::Warnings& warnings)
{
    const std::size_t listed = indexes.Size();
    const int count = static_cast<int>(games.Size());
    for (std::size_t i = 0; i < listed; ++i) {
        const int index = indexes[static_cast<int>(i)].Int(-1);
        if (index < 0 || index >= count)
            return false;
        if (picked.size() < most)
            picked.push_back(GameItem::Read(games[index], baseUrl));
    }
    Feeds::NoteLeftOut(list, listed, most, warnings);
    return true;
}

}

std::optional<Config::ConfigData> Config::Read(const Data& answer, Feeds::Warnings& warnings)
{
    if (!answer.IsMap() || answer["status"].String() == "off")
        return std::nullopt;

    const std::string baseUrl = answer["baseUrl"].String();
    ConfigData read;
    read.rec = GameItem::Read(answer["rec"], baseUrl);
    read.newGame = GameItem::Read(answer["newGame"], baseUrl);
    read.feature = GameItem::Read(answer["feature"], baseUrl);
    if (const std::string hoticon = answer["hoticon"].String(); !hoticon.empty())
        read.hoticon = baseUrl + hoticon;

    const Data games = answer["games"];
    if (!Pick(games, baseUrl, answer["reclist"], CPStartPage::MostApps, "the cross-promotion feed's \"reclist\"",
              read.startPageList, warnings) ||
        !Pick(games, baseUrl, answer["list"], CPDetail::MostApps, "the cross-promotion feed's \"list\"",
              read.detailList, warnings)) {
        warnings.push_back("the cross-promotion feed lists a game that it does not have");
        return std::nullopt;
    }
    return read;
}

void Config::Take(ConfigData read)
{
    // The start page's two buttons stay hidden until they have their pictures, so those go first.
    CPManager::Instance().AppendIcon(read.rec.icon);
    if (!read.hoticon.empty())
        CPManager::Instance().AppendIcon(read.hoticon);
    config = std::move(read);
    isReady = true;
    OnReady();
}

}
