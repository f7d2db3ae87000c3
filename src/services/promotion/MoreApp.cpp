/*
 * Shows the feed's apps in one or two side strips, or in a single Christmas strip. Load takes the
 * options, Start asks for the feed, and Show runs as a routine once it has come. Show tries for
 * the shared badge before it fills a strip, because Fill hands the views whatever badge there is
 * at that moment. Each view then runs its own LoadIcon, so icons appear one by one, and one that
 * fails holds up no other.
 */
#include "services/promotion/MoreApp.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/panels/GUIModule.h"
#include "framework/ui/BaseAdapter.h"

#include <algorithm>
#include <ctime>

namespace confetti {
namespace {

constexpr float IconHeight = 215;
/// The icons of a side strip lean this far, one way and the other in turn.
constexpr float TiltDegrees = 8;
constexpr int PhoneIcons = 4, PadIcons = 5;
constexpr int BadgeTries = 3;
constexpr float SecondsBetweenTries = 0.5f;

/// The badge, which all strips share.
struct Badge {
    SpritePtr sprite;
};

void Read(const Data& data, MoreApp::Strip& strip)
{
    using enum MoreApp::EAppIconLayout;
    // A strip that the layout leaves out keeps its defaults, which for the left one means between
    // margins.
    if (data)
        strip = {data["between"] ? ConstraitBetweenWidgets : Default, data["between"].AsVec2()};
}

/// Centres the strip between its margins, and gives the height that they leave.
float PlaceBetweenMargins(RectTransform& strip, Vec2 margins)
{
    const float top = margins[0], bottom = margins[1];
    // The offset from the centre is half the difference of the margins: on a screen 1080 high,
    // margins of 100 and 300 give 100, and a height of 680.
    strip.SetAnchoredPosition({0, (bottom - top) / 2});
    return std::max(0.f, Gui().CurAdaptedScreenSize().y - top - bottom);
}

/// The view owns it, so the download ends with the view.
Routine LoadIcon(Node* view, GameItem app, SpritePtr badge, float tilt)
{
    SpritePtr icon;
    co_await Feeds::FetchPicture(app.icon, icon);
    if (!icon)
        co_return;
    Node* target = view->Need("target");
    target->SetLocalAngles({0, 0, tilt});
    ShowAppIcon(target, icon, badge, app.link);
}

}

std::string MoreApp::CacheKey()
{
    const std::time_t now = Time::UnixMilliseconds() / 1000;
    std::tm local{};
    // Room for six digits and the terminator, which strftime writes but does not count in the
    // length it returns.
    char key[sizeof "hhmmss"];
    return {key, std::strftime(key, sizeof key, "%I%M%S", localtime_r(&now, &local))};
}

void MoreApp::Load(const Data& data)
{
    // Each present value is passed as its own fallback, so an option that the layout leaves out
    // keeps its default.
    IfShowMoreAppIcon = data["IfShowMoreAppIcon"].Bool(IfShowMoreAppIcon);
    IfShowAdTxt = data["IfShowAdTxt"].Bool(IfShowAdTxt);
    IfChristmas = data["IfChristmas"].Bool(IfChristmas);
    IfRightFirst = data["IfRightFirst"].Bool(IfRightFirst);
    IfShowSubList = data["IfShowSubList"].Bool(IfShowSubList);
    DefChristSize = data["DefChristSize"].AsVec2(DefChristSize);
    Read(data["left"], left);
    Read(data["right"], right);
    Read(data["christmas"], christmas);
}

void MoreApp::Start()
{
    MoreAppsFeed::Request(this, CacheKey(), [this](MoreAppsFeed feed) { StartRoutine(this, Show(std::move(feed))); });
}

Routine MoreApp::Show(MoreAppsFeed feed)
{
    // This also keeps apps.size() - 1 below from wrapping round.
    if (feed.apps.empty())
        co_return;

    // A reference to the shared sprite, so a badge fetched here serves later strips too, and the
    // loop is skipped once there is one.
    SpritePtr& badge = Engine::System<Badge>().sprite;
    for (int tries = 0; IfShowMoreAppIcon && !badge && tries < BadgeTries; ++tries) {
        // The wait comes only between tries; after the last one fails, the strips are filled
        // without a badge.
        if (tries > 0)
            co_await Seconds(SecondsBetweenTries);
        co_await Feeds::FetchPicture(feed.more, badge);
    }

    const std::span<const GameItem> apps = feed.apps;
    if (IfChristmas) {
        FillChristmasStrip(apps);
        co_return;
    }
    // With six apps and four shown, the second strip starts at the fifth. With three apps, all
    // shown, it starts at the third, which then appears twice.
    const std::size_t shown = FillSideStrip(IfRightFirst, apps);
    // The second strip has at least the last app, so that the screen is not lopsided.
    if (IfShowSubList)
        FillSideStrip(!IfRightFirst, apps.subspan(std::min(shown, apps.size() - 1)));
}

void MoreApp::FillChristmasStrip(std::span<const GameItem> apps)
{
    Node* view = GetNode()->Need("ChristmasSV");
    RectTransform& rect = *view->GetOrAdd<RectTransform>();
    if (christmas.layout == EAppIconLayout::Default)
        rect.SetSize(DefChristSize);
    else
        rect.SetSize({rect.Size().x, PlaceBetweenMargins(rect, christmas.borderRange)});
    Fill(view->Need("Viewport/Content"), apps);
    view->Need("ad")->SetActive(IfShowAdTxt);
    view->SetActive(true);
}

std::size_t MoreApp::FillSideStrip(bool onRight, std::span<const GameItem> apps)
{
    const Strip& strip = onRight ? right : left;
    Node* node = GetNode()->Need(onRight ? "r" : "l");
    RectTransform& rect = *node->GetOrAdd<RectTransform>();

    std::size_t room = IsPad() ? PadIcons : PhoneIcons;
    if (strip.layout == EAppIconLayout::Default)
        rect.SetAnchoredPosition(Vec2(0));
    else
        room = static_cast<std::size_t>(PlaceBetweenMargins(rect, strip.borderRange) / IconHeight);

    apps = apps.first(std::min(room, apps.size()));
    Fill(node, apps);
    return apps.size();
}

void MoreApp::Fill(Node* strip, std::span<const GameItem> apps)
{
    auto* adapter = strip->GetOrAdd<BaseAdapter>();
    // A null badge makes ShowAppIcon hide the badge's node.
    const SpritePtr badge = IfShowMoreAppIcon ? Engine::System<Badge>().sprite : nullptr;
    const float tilt = IfChristmas ? 0 : TiltDegrees;
    adapter->callback = [badge, tilt](Node* view, const AdapterItem& app, int index) {
        StartRoutine(view, LoadIcon(view, app.As<GameItem>(), badge, index % 2 == 0 ? tilt : -tilt));
    };
    adapter->Init(apps, AdapterReloadType::Clear);
}

}
