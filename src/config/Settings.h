#pragma once

#include <cstddef>
#include <string>

namespace confetti {

/// What whoever installs the game may set. With the defaults it opens no connection, shows no advert and records
/// nothing. docs/settings.md says what each is for.
struct Settings {
    /// Far above what all the settings take, even with long texts; a larger file is refused unread.
    static constexpr std::size_t LargestFile = 1 << 20;

    static const Settings& Get();
    /// The defaults when there is no such file. Throws a StartupError when there is one and it cannot be read, is not
    /// a file, is larger than LargestFile or is malformed, or a setting holds what it cannot take. A member that the
    /// game does not know is warned of and left out, so that a file written for a later version still works; past a
    /// few, they are counted rather than named.
    static Settings Read(const std::string& file);

    std::string applicationId;
    std::string platform = "android";

    std::string crossPromotionHost;
    std::string loadingPromotionHost;
    std::string moreAppsHost;
    std::string promoIconHost;
    std::string deviceModel;
    std::string privacyPolicyPage;
    std::string privacyPage;
    std::string contact;

    std::string interstitialUnitId;
    std::string rewardedUnitId;
    /// The stand-in consent acts as where the law requires it. The file says "true", "false" or nothing.
    bool consentRequired = false;
    std::string analyticsFile;
    std::string updateLink;
    std::string developerPage;
    std::string childrenPrivacyLink;

    // The two games of the in-house advert.
    std::string firstGameTitle = "Balloon Trip";
    std::string firstGameChineseTitle = "气球旅行";
    std::string firstGameIntro = "Float over the hills and wave to the clouds!";
    std::string firstGameVideo = "ui/house-advert/balloon-film";
    std::string firstGameIcon = "ui/house-advert/icons/balloon";
    std::string firstGameLink;
    std::string secondGameTitle = "Little Fish";
    std::string secondGameChineseTitle = "小鱼儿";
    std::string secondGameIntro = "Swim through the reef and blow bubbles!";
    std::string secondGameVideo = "ui/house-advert/fish-film";
    std::string secondGameIcon = "ui/house-advert/icons/fish";
    std::string secondGameLink;
};

}
