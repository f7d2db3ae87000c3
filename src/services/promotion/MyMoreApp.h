#pragma once

#include "engine/core/Component.h"
#include "services/promotion/MoreAppsFeed.h"

namespace confetti {

/// A slot of MyMoreApp. It shows, and takes taps, once it has both its icon and the badge. A layout may give it
/// `sprite`, `moreApp` and `Link` beforehand.
class recommendApp final : public Component {
public:
    SpritePtr sprite, moreApp;
    std::string Link;

    void Load(const Data& data) override;
    void Update() override;

private:
    bool shown = false;
};

/// Fills the fixed slots under "phone" or "pad" from the more-apps feed.
class MyMoreApp final : public Component {
public:
    /// The UTC hour, minute and second, without leading zeros.
    static std::string CacheKey();

    void Start() override;

private:
    void Show(const MoreAppsFeed& feed);
    Routine LoadBadge(std::string url);

    Ref<Node> slots;
};

}
