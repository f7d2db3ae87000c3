#pragma once

#include "services/promotion/Feeds.h"

namespace confetti {

class Node;

/// The answer of the more-apps feed, which each of its two components asks for by itself.
struct MoreAppsFeed {
    /// The Christmas strip shows about five icons at a time, and the side strips no more than fit the screen's height;
    /// this many make six Christmas strips' worth to scroll through.
    static constexpr std::size_t MostApps = 30;

    /// Calls back only with an answer that is a JSON object.
    static void Request(const Object* owner, const std::string& cacheKey, std::function<void(MoreAppsFeed)> answered);

    std::vector<GameItem> apps;
    /// The address of the badge that the icons wear.
    std::string more;
};

/// A tablet, by its name or by the shape of its screen, has room for more icons.
bool IsPad();

/// Switches on the framed picture of a more-apps icon, which then opens its link. The badge may be null.
void ShowAppIcon(Node* target, SpritePtr icon, SpritePtr badge, std::string link);

}
