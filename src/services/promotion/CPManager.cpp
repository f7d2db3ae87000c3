/*
 * Loads promotion icons a few at a time and opens the pages that lie over the game. AppendIcon
 * keeps one item per address and queues a new one; PumpIcons, run in the Updates phase, moves
 * queued items into the working pool, and the cached file's callback passes the picture to whoever
 * registered through WhenReady. The queue and the pool hold plain pointers into the map, which
 * stay good because a std::map does not move its entries and nothing here erases one.
 */
#include "services/promotion/CPManager.h"

#include "config/Settings.h"
#include "engine/core/Log.h"
#include "services/promotion/CPDetail.h"
#include "services/promotion/CPNSData.h"
#include "services/promotion/Pages.h"
#include "services/settings/ForParents.h"
#include "services/settings/Grownups.h"
#include "services/settings/ParentVerify.h"

namespace confetti {

void CPManager::IconItem::WhenReady(const Object* owner, std::function<void(SpritePtr)> show)
{
    if (const SpritePtr held = sprite.lock())
        return show(held);
    OnLoaded.Add(owner, std::move(show));
    // An icon that has not arrived yet was queued by AppendIcon, so only one that came and has
    // since been let go needs queueing again.
    if (arrived)
        Instance().Queue(*this);
}

void CPManager::IconItem::OnIconLoaded(SpritePtr icon)
{
    // The state is set before the signal is raised, so a callback that looks at the item finds it
    // arrived. Clearing the signal afterwards makes each registration good for one delivery.
    arrived = true;
    asked = false;
    sprite = icon;
    OnLoaded(std::move(icon));
    OnLoaded.Clear();
}

bool CPManager::IconItem::IsFinished() const
{
    return !asked || !cachedFile || cachedFile->State() == LocalFileManager::IconState::NOT_START;
}

CPManager::CPManager()
{
    Engine::Get().On(Phase::Updates).Add(this, &CPManager::PumpIcons);
    CPNSData::Instance().OnLogEvent.Add(this, &CPManager::OnLogEvent);
}

void CPManager::DoInit()
{
    const std::string& host = Settings::Get().crossPromotionHost;
    const std::string query =
        fmt::format("?id={}&p={}&r={}", Feeds::ApplicationId(), Feeds::Platform(), Feeds::RandomKey());
    Feeds::Request(
        this, host, "/cpv2/config" + query, [](const Data& answer, Feeds::Warnings& warnings) -> Feeds::Taken {
            std::optional<Config::ConfigData> read = Config::Read(answer, warnings);
            if (!read)
                return {};
            return [read = std::move(*read)]() mutable { CPNSData::Instance().config.Take(std::move(read)); };
        });
}

CPManager::IconItem& CPManager::AppendIcon(const std::string& url)
{
    const auto [entry, isNew] = icons.try_emplace(url);
    IconItem& item = entry->second;
    if (isNew) {
        item.id = url;
        Queue(item);
    }
    return item;
}

void CPManager::Queue(IconItem& item)
{
    // The exchange returns the old flag, so an item that is already queued or in progress is not
    // queued twice.
    if (!std::exchange(item.asked, true))
        iconQueue.push_back(&item);
}

void CPManager::PumpIcons()
{
    while (workingPool.size() < MAX_THREADS && !iconQueue.empty()) {
        IconItem* item = iconQueue.front();
        iconQueue.pop_front();
        workingPool.push_back(item);
        item->cachedFile = &LocalFileManager::Instance().Get(item->id);
        item->cachedFile->GetIcon(this, [item](SpritePtr icon) { item->OnIconLoaded(std::move(icon)); });
    }
    // This comes after the filling: with three icons in progress a fourth waits, and a slot freed
    // here is filled at the next pump.
    std::erase_if(workingPool, [](const IconItem* item) { return item->IsFinished(); });
}

void CPManager::ShowRecDetail()
{
    Pages::Raise<CPDetail>(cPDetail).Show();
}

void CPManager::ShowParent()
{
    Grownups::Then([this] { Pages::Raise<ForParents>(forParents).Show(); });
}

void CPManager::ShowParentVerify(std::function<void(bool)> onChecked)
{
    Pages::Raise<ParentVerify>(parentVerify).Show(std::move(onChecked));
}

void CPManager::OnLogEvent(const std::string& name) const
{
    Log::Debug("Log:{}", name);
}

}
