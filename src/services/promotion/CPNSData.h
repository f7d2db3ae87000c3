#pragma once

#include "framework/Singleton.h"
#include "services/promotion/Feeds.h"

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

    /// An answer that is no JSON object, says "off" or lists a game that it lacks changes nothing.
    void Parse(const Data& answer);
    void Parse(std::string_view text) { Parse(Data::Parse(text)); }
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
    /// The names of the analytics events that the pages report.
    Signal<const std::string&> OnLogEvent;
    /// Until it does, they reach only the log.
    bool analyticsListens = false;
};

}
