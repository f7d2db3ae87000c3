#pragma once

#include "framework/Singleton.h"
#include "services/promotion/Feeds.h"

namespace confetti {

/// An app of the loading screen's feed.
using LoadingCPDataItem = GameItem;

/// The feed of the apps that the loading screen shows.
class LoadingCpManager final : public Singleton<LoadingCpManager> {
public:
    /// The places of the loading screen's row. Their apps' icons are asked for as soon as the feed has come, and held
    /// from then on, so that the row shows them as soon as it is up; the other apps' are never asked for.
    static constexpr std::size_t SHOWN_APPS = 3;

    void DoInit();
    bool Ready() const { return ready; }

    std::vector<LoadingCPDataItem> list;
    Signal<> OnReady;

private:
    void Parse(std::string_view text);
    void HoldShownIcons();

    bool ready = false;
    std::vector<std::string> shownAddresses;
    std::vector<SpritePtr> shownIcons;
};

}
