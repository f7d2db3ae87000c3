#include "config/Settings.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace confetti {
namespace {

const std::pair<const char*, std::string Settings::*> Texts[] = {
    {"applicationId", &Settings::applicationId},
    {"platform", &Settings::platform},
    {"crossPromotionHost", &Settings::crossPromotionHost},
    {"loadingPromotionHost", &Settings::loadingPromotionHost},
    {"moreAppsHost", &Settings::moreAppsHost},
    {"promoIconHost", &Settings::promoIconHost},
    {"deviceModel", &Settings::deviceModel},
    {"privacyPolicyPage", &Settings::privacyPolicyPage},
    {"privacyPage", &Settings::privacyPage},
    {"contact", &Settings::contact},
    {"interstitialUnitId", &Settings::interstitialUnitId},
    {"rewardedUnitId", &Settings::rewardedUnitId},
    {"consentRequired", &Settings::consentRequired},
    {"analyticsFile", &Settings::analyticsFile},
    {"developerPage", &Settings::developerPage},
    {"updateLink", &Settings::updateLink},
    {"childrenPrivacyLink", &Settings::childrenPrivacyLink},
    {"firstGameTitle", &Settings::firstGameTitle},
    {"firstGameChineseTitle", &Settings::firstGameChineseTitle},
    {"firstGameIntro", &Settings::firstGameIntro},
    {"firstGameVideo", &Settings::firstGameVideo},
    {"firstGameIcon", &Settings::firstGameIcon},
    {"firstGameLink", &Settings::firstGameLink},
    {"secondGameTitle", &Settings::secondGameTitle},
    {"secondGameChineseTitle", &Settings::secondGameChineseTitle},
    {"secondGameIntro", &Settings::secondGameIntro},
    {"secondGameVideo", &Settings::secondGameVideo},
    {"secondGameIcon", &Settings::secondGameIcon},
    {"secondGameLink", &Settings::secondGameLink},
};

}

const Settings& Settings::Get()
{
    return Engine::System<Settings>();
}

Settings Settings::Read(const std::string& file)
{
    Settings settings;
    if (!Files::Exists(file))
        return settings;
    const Data data = Data::Parse(Files::Read(file).value_or(""));
    if (!data.IsMap())
        throw StartupError(fmt::format("the settings file {} does not hold a JSON object", file));
    for (const auto& [name, member] : Texts) {
        if (data[name] && !data[name].IsString())
            throw StartupError(fmt::format("\"{}\" in the settings file {} is not a text", name, file));
        settings.*member = data[name].String(settings.*member);
    }
    return settings;
}

}
