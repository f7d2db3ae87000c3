#pragma once

#include "engine/core/Data.h"
#include "framework/Singleton.h"
#include "services/promotion/Feeds.h"

#include <map>
#include <optional>

namespace confetti {

struct PromoItemData {
    std::string name, packageName, iconUri, link;
};

/// One brand's apps, by key, and the places on the loading screen that it has.
struct PromoBrandInfo {
    /// At most a key for each slot: one of `high` first, then the others in any order.
    std::vector<std::string> Get() const;

    std::vector<int> slot;
    std::vector<std::string> high, random;
};

/// The loading screen's part of the promo-icon feed. The game itself is left out of it.
struct PromoLoadingData {
    /// The app of that id is the game itself.
    static PromoLoadingData Parse(const Data& data, const std::string& ownId, Feeds::Warnings& warnings);

    /// A place for each slot of both brands; one that no app takes is empty.
    std::vector<std::optional<PromoItemData>> GetLoadingPromo() const;

    /// Without their icons' addresses, which are made for the apps placed: the feed's base is kept once, not in each.
    std::map<std::string, PromoItemData> items;
    std::string iconBase;
    PromoBrandInfo fqx, tqx;
};

/// A feed that describes the more-apps list and the loading screen's apps in one answer, of which it keeps no more
/// than those can show. No screen uses it.
class PromoIconManager final : public Singleton<PromoIconManager> {
public:
    void DoInit();
    bool Ready() const { return ready; }

    const std::vector<PromoItemData>& GetMoreApps() const { return games; }
    std::vector<std::optional<PromoItemData>> GetLoadingPromo() const { return loading.GetLoadingPromo(); }
    void LogEvent(const std::string& name) const;

    Signal<> OnReady;
    Signal<const std::string&> AnalyticsListener;

private:
    void Take(std::vector<PromoItemData> readGames, PromoLoadingData readLoading);

    bool ready = false;
    std::vector<PromoItemData> games;
    PromoLoadingData loading;
};

}
