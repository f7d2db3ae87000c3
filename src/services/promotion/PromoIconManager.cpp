/*
 * Asks one feed for both a more-apps list and the loading screen's apps, and turns the answer into
 * plain data. DoInit reads the whole answer first and hands back a function that calls Take, which
 * stores both parts and then signals OnReady. ReadBrand collects a brand's keys and slots,
 * PromoBrandInfo::Get draws keys at random, and GetLoadingPromo puts the drawn apps on their
 * places. The draw is made anew at each call, so two calls may give different apps.
 */
#include "services/promotion/PromoIconManager.h"

#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/promotion/Feeds.h"
#include "services/promotion/LoadingCP.h"
#include "services/promotion/MoreAppsFeed.h"

#include <algorithm>
#include <span>

namespace confetti {
namespace {

/// The parts of an `info` entry, which are joined by '#'.
enum InfoPart { Key, Unused, Package, Name, PartCount };

std::vector<std::string> SplitInfo(const std::string& entry)
{
    // Starting with one empty part keeps back() valid. An empty entry gives one empty part, and
    // "a##b" gives three with an empty one in the middle.
    std::vector<std::string> parts(1);
    for (const char c : entry) {
        if (c == '#')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

/// A brand has no more slots than the loading screen has places.
PromoBrandInfo ReadBrand(const Data& data, const std::optional<std::string>& ownKey, std::string_view name,
                         Feeds::Warnings& warnings)
{
    // While ownKey is empty, no key equals it, so a feed that does not list the game loses no keys
    // here.
    const auto keys = [&ownKey](const Data& list) {
        std::vector<std::string> others;
        for (const Data& key : list.Items())
            if (key.String() != ownKey)
                others.push_back(key.String());
        return others;
    };
    PromoBrandInfo brand{{}, keys(data["high"]), keys(data["random"])};
    const Data slots = data["slot"];
    Feeds::NoteLeftOut(fmt::format("the promo-icon feed's \"{}\" slots", name), slots.Size(), LoadingCP::Places,
                       warnings);
    // A slot that is not a number becomes -1, which GetLoadingPromo passes over.
    for (std::size_t i = 0; i < std::min(slots.Size(), LoadingCP::Places); ++i)
        brand.slot.push_back(slots[static_cast<int>(i)].Int(-1));
    return brand;
}

}

std::vector<std::string> PromoBrandInfo::Get() const
{
    std::vector<std::string> keys = high;
    Random::Shuffle(keys);
    keys.insert(keys.end(), random.begin(), random.end());
    // The first key stays put if it came from `high`; without any, the whole list is shuffled.
    // With high {a, b}, random {c} and two slots, b may be first, and then a or c takes the
    // second.
    std::span<std::string> others = std::span(keys).subspan(high.empty() ? 0 : 1);
    Random::Shuffle(others);
    keys.resize(std::min(keys.size(), slot.size()));
    return keys;
}

PromoLoadingData PromoLoadingData::Parse(const Data& data, const std::string& ownId, Feeds::Warnings& warnings)
{
    PromoLoadingData loading;
    loading.iconBase = data["base_url"].String();
    std::optional<std::string> ownKey;
    for (const Data& entry : data["info"].Items()) {
        const std::vector<std::string> parts = SplitInfo(entry.String());
        // An entry with fewer than four parts is skipped, and parts after the fourth are ignored.
        if (parts.size() < PartCount)
            continue;
        loading.items[parts[Key]] = {
            .name = parts[Name], .packageName = parts[Package], .link = "market:details?id=" + parts[Package]};
        if (parts[Package] == ownId)
            ownKey = parts[Key];
    }
    // The brands are read after `info`, because the game's own key is known only then.
    loading.fqx = ReadBrand(data["fqx"], ownKey, "fqx", warnings);
    loading.tqx = ReadBrand(data["tqx"], ownKey, "tqx", warnings);
    return loading;
}

std::vector<std::optional<PromoItemData>> PromoLoadingData::GetLoadingPromo() const
{
    std::vector<std::optional<PromoItemData>> places(fqx.slot.size() + tqx.slot.size());
    for (const PromoBrandInfo* brand : {&fqx, &tqx}) {
        const std::vector<std::string> keys = brand->Get();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Get gives no more keys than there are slots, so the index is in range.
            const int place = brand->slot[i];
            // Both brands number their places in one shared list: with 2 and 3 slots, 0 to 4 are
            // valid. If both name the same place, tqx is placed later and wins.
            if (place >= 0 && place < std::ssize(places) && items.contains(keys[i])) {
                places[place] = items.at(keys[i]);
                places[place]->iconUri = iconBase + keys[i] + ".png";
            }
        }
    }
    return places;
}

void PromoIconManager::DoInit()
{
    const std::string query = fmt::format("?ver=2&app_id={}&platform={}&cache={}", Feeds::ApplicationId(),
                                          Feeds::Platform(), Feeds::RandomKey());
    Feeds::Request(
        this, Settings::Get().promoIconHost, "/zcp/getVrellInfo" + query,
        [this, ownId = Settings::Get().applicationId](const Data& answer, Feeds::Warnings& warnings) -> Feeds::Taken {
            if (!answer.IsMap())
                return {};
            const Data entries = answer["apps"];
            const std::string baseUrl = answer["baseUrl"].String();
            Feeds::NoteLeftOut("the promo-icon feed's \"apps\"", entries.Size(), MoreAppsFeed::MostApps, warnings);
            std::vector<PromoItemData> apps;
            for (std::size_t i = 0; i < std::min(entries.Size(), MoreAppsFeed::MostApps); ++i) {
                const Data entry = entries[static_cast<int>(i)];
                const GameItem app = GameItem::Read(entry, baseUrl);
                apps.push_back({.name = entry["name"].String(), .iconUri = app.icon, .link = app.link});
            }
            return [this, apps = std::move(apps),
                    loading = PromoLoadingData::Parse(answer["loading"], ownId, warnings)]() mutable {
                Take(std::move(apps), std::move(loading));
            };
        });
}

void PromoIconManager::Take(std::vector<PromoItemData> readGames, PromoLoadingData readLoading)
{
    games = std::move(readGames);
    loading = std::move(readLoading);
    ready = true;
    // The data and the flag are set before the signal, so a listener can read them at once.
    OnReady();
    Log::Debug("成功获取到数据");
}

void PromoIconManager::LogEvent(const std::string& name) const
{
    if (AnalyticsListener.Empty())
        Log::Warning("Error! 需要监听 PromoIconManager.Instance.AnalyticsListener");
    AnalyticsListener(name);
}

}
