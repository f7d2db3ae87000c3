#pragma once

#include "framework/Singleton.h"
#include "services/promotion/Feeds.h"

namespace confetti {

/// An app of the loading screen's feed. The feed keeps only as many as the row has places, and their icons are asked
/// for as soon as it has come, and held from then on, so that the row shows them as soon as it is up.
using LoadingCPDataItem = GameItem;

/// The feed of the apps that the loading screen shows.
class LoadingCpManager final : public Singleton<LoadingCpManager> {
public:
    void DoInit();
    bool Ready() const { return ready; }

    std::vector<LoadingCPDataItem> list;
    Signal<> OnReady;

private:
    void Take(std::vector<LoadingCPDataItem> read);
    void HoldShownIcons();

    bool ready = false;
    std::vector<std::string> shownAddresses;
    std::vector<SpritePtr> shownIcons;
};

}
