/*
 * Starts queued loads in order, up to MAX_THREADS at once. Each load's OnLoaded gives its slot
 * back and calls FillSlots again, which starts the next and skips null entries.
 */
#include "services/promotion/DownloadManager.h"

namespace confetti {

void DownloadManager::Add(LoadableItem* item)
{
    queue.emplace_back(item);
    FillSlots();
}

void DownloadManager::FillSlots()
{
    while (loading < MAX_THREADS && !queue.empty()) {
        LoadableItem* item = queue.front();
        queue.pop_front();
        if (!item)
            continue;
        // Counted first, since a load may end before DoLoad returns.
        ++loading;
        item->OnLoaded.Add(this, [this, item] {
            item->OnLoaded.Remove(this);
            --loading;
            FillSlots();
        });
        item->DoLoad();
    }
}

}
