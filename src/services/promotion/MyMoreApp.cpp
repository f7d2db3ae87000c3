/*
 * Fills a fixed set of icon slots from one feed answer. Start picks the phone or tablet layout and
 * sends the request, and Show then starts the badge's download and an icon download for each slot
 * that has an app. Each slot waits in its own Update, so the pictures may arrive in either order.
 */
#include "services/promotion/MyMoreApp.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

namespace confetti {

void recommendApp::Load(const Data& data)
{
    sprite = Sprite::Named(data["sprite"]);
    moreApp = Sprite::Named(data["moreApp"]);
    Link = data["Link"].String();
}

void recommendApp::Update()
{
    // The flag is set only once both pictures are here, so earlier frames do not use up the one
    // showing.
    if (sprite && moreApp && !std::exchange(shown, true))
        ShowAppIcon(GetNode()->Need("target"), sprite, moreApp, Link);
}

std::string MyMoreApp::CacheKey()
{
    const std::int64_t seconds = Time::UnixMilliseconds() / 1000;
    // At 09:05:07 UTC this gives "957".
    return fmt::format("{}{}{}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void MyMoreApp::Start()
{
    Node *phone = GetNode()->Need("phone"), *pad = GetNode()->Need("pad");
    slots = IsPad() ? pad : phone;
    phone->SetActive(slots == phone);
    pad->SetActive(slots == pad);
    for (Node* slot : slots->Children())
        slot->GetOrAdd<recommendApp>();
    MoreAppsFeed::Request(this, CacheKey(), [this](const MoreAppsFeed& feed) { Show(feed); });
}

void MyMoreApp::Show(const MoreAppsFeed& feed)
{
    StartRoutine(this, LoadBadge(feed.more));
    const std::vector<recommendApp*> places = slots->GetAllInChildren<recommendApp>();
    for (std::size_t i = 0; i < std::min(places.size(), feed.apps.size()); ++i) {
        places[i]->Link = feed.apps[i].link;
        StartRoutine(places[i], Feeds::FetchPicture(feed.apps[i].icon, places[i]->sprite));
    }
}

// The address is taken by value, because the routine goes on after Show has returned.
Routine MyMoreApp::LoadBadge(std::string url)
{
    SpritePtr badge;
    co_await Feeds::FetchPicture(url, badge);
    if (badge)
        for (recommendApp* slot : slots->GetAllInChildren<recommendApp>())
            slot->moreApp = badge;
}

}
