#include "config/Settings.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace confetti {
namespace {

/// The most of a name from the file that a line says: no setting's name is near as long.
constexpr std::size_t LongestNameSaid = 64;

/// A name as a line says it: a long one by its start and its length, cut where a character begins.
std::string AsSaid(std::string_view name)
{
    if (name.size() <= LongestNameSaid)
        return std::string(name);
    std::size_t cut = LongestNameSaid;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return fmt::format("{}… ({} bytes)", name.substr(0, cut), name.size());
}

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

/// A yes or no, which is left out for no. Anything else is refused rather than read as no: a parent's "yes" must not
/// turn the consent form off unseen.
const std::pair<const char*, bool Settings::*> Choices[] = {
    {"consentRequired", &Settings::consentRequired},
};

/// The members that are no setting which are named one a line; the rest are counted, so that a file of thousands of
/// them says so in a few lines.
constexpr int MostUnknownNamed = 3;

bool Known(std::string_view name)
{
    const auto named = [name](const auto& setting) { return setting.first == name; };
    return std::ranges::any_of(Texts, named) || std::ranges::any_of(Choices, named);
}

}

const Settings& Settings::Get()
{
    return Engine::System<Settings>();
}

Settings Settings::Read(const std::string& file)
{
    Settings settings;
    const Files::Contents read = Files::ReadWhole(file, LargestFile);
    if (read.Missing())
        return settings;
    if (read.tooLarge)
        throw StartupError(
            fmt::format("the settings file {} is larger than the {} bytes that settings may take", file, LargestFile));
    if (read.Unreadable())
        throw StartupError(fmt::format("cannot read the settings file {}: {}", file, read.Cause()));
    const Data data = Data::Parse(*read.bytes);
    if (!data.IsMap())
        throw StartupError(fmt::format("the settings file {} does not hold a JSON object", file));
    // A null member reads as absent, though the file names it; like any other that is no text, it is refused.
    std::vector<std::string> nulls;
    for (auto& [name, value] : data.Members())
        if (!value && Known(name))
            nulls.push_back(std::move(name));
    const auto named = [&](std::string_view name) { return data[name] || std::ranges::count(nulls, name) > 0; };
    for (const auto& [name, member] : Texts) {
        if (named(name) && !data[name].IsString())
            throw StartupError(fmt::format("\"{}\" in the settings file {} is not a text", name, file));
        settings.*member = data[name].String(settings.*member);
    }
    for (const auto& [name, member] : Choices) {
        const std::string choice = data[name].String();
        if (named(name) && (!data[name].IsString() || (choice != "true" && choice != "false" && !choice.empty())))
            throw StartupError(
                fmt::format("\"{}\" in the settings file {} takes \"true\", \"false\" or nothing", name, file));
        settings.*member = choice == "true";
    }
    int unknown = 0;
    for (const auto& [name, value] : data.Members())
        if (!Known(name) && ++unknown <= MostUnknownNamed)
            Log::Warning("the settings file {} has \"{}\", which is no setting of this game; it is left out", file,
                         AsSaid(name));
    if (unknown > MostUnknownNamed)
        Log::Warning("the settings file {} has {} more members that are no settings of this game; they are left out",
                     file, unknown - MostUnknownNamed);
    return settings;
}

}
