#pragma once

#include "engine/core/Component.h"
#include "services/promotion/MoreAppsFeed.h"

#include <span>

namespace confetti {

/// Strips of the maker's other apps down both edges of the screen, or one Christmas strip that scrolls.
///
/// A layout gives any of the public members by name; a strip is `{between: [top, bottom]}` or left out.
class MoreApp final : public Component {
public:
    enum class EAppIconLayout {
        /// A fixed size, in the middle of the screen's height.
        Default,
        /// As high as its margins leave room for.
        ConstraitBetweenWidgets,
    };
    struct Strip {
        EAppIconLayout layout = EAppIconLayout::Default;
        /// The top and bottom margins.
        Vec2 borderRange{0};
    };

    /// The local time on the 12-hour clock, as hhmmss.
    static std::string CacheKey();

    /// Every icon wears the feed's badge.
    bool IfShowMoreAppIcon = false;
    /// The Christmas strip says that it is an advert.
    bool IfShowAdTxt = false;
    bool IfChristmas = false;
    /// The right strip has the first apps.
    bool IfRightFirst = true;
    /// The other strip goes on with the rest.
    bool IfShowSubList = true;
    Vec2 DefChristSize{207, 1061};
    Strip left{EAppIconLayout::ConstraitBetweenWidgets}, right, christmas;

    void Load(const Data& data) override;
    void Start() override;

private:
    Routine Show(MoreAppsFeed feed);
    void FillChristmasStrip(std::span<const GameItem> apps);
    /// Gives the number of apps that it had room for.
    std::size_t FillSideStrip(bool onRight, std::span<const GameItem> apps);
    void Fill(Node* strip, std::span<const GameItem> apps);
};

}
