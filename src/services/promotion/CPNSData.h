#pragma once

#include "framework/Singleton.h"
#include "services/promotion/Feeds.h"

#include <optional>

namespace confetti {

/// Which of the maker's other apps the start page and the detail page show.
class Config {
public:
    /// All icon addresses are whole ones.
    struct ConfigData {
        /// The hot button's picture; empty for the one that it was drawn with.
        std::string hoticon;
        /// The start page's featured app, and the detail page's two tiles.
        GameItem rec, newGame, feature;
        std::vector<GameItem> startPageList, detailList;
    };

    /// What the pages take of an answer, read away from the game's thread: nothing when it is no JSON object, says
    /// "off" or lists a game that it lacks.
    static std::optional<ConfigData> Read(const Data& answer, Feeds::Warnings& warnings);
    /// Asks for the start page's pictures, and tells that the pages have their apps.
    void Take(ConfigData read);
    bool IsReady() const { return isReady; }

    ConfigData config;
    Signal<> OnReady;

private:
    bool isReady = false;
};

/// What the promotion and settings pages share.
class CPNSData final : public Singleton<CPNSData> {
public:
    /// The pages keep their Chinese pictures.
    bool IsZh = false;
    Config config;
    /// The names of the analytics events that the pages report, which the analytics module listens to from its start.
    Signal<const std::string&> OnLogEvent;
};

}
