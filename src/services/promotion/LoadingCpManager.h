#pragma once

#include "framework/Singleton.h"
#include "services/promotion/Feeds.h"

namespace confetti {

/// An app of the loading screen's feed. Its icon is asked for as soon as the feed has come.
using LoadingCPDataItem = GameItem;

/// The feed of the apps that the loading screen shows.
class LoadingCpManager final : public Singleton<LoadingCpManager> {
public:
    void DoInit();
    bool Ready() const { return ready; }

    std::vector<LoadingCPDataItem> list;
    Signal<> OnReady;

private:
    void Parse(std::string_view text);

    bool ready = false;
};

}
