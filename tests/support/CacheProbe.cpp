/*
 * Reaches into the icon cache for the tests: it waits out or blocks the writer's thread, and adds
 * up the pictures still in memory.
 */
#include "support/CacheProbe.h"

#include "services/promotion/IconFiles.h"
#include "services/promotion/LocalFileManager.h"

namespace confetti {

void CacheProbe::SettleIconFiles()
{
    // What is asked is done in turn, so nothing is left once this is done.
    if (auto* writer = Engine::Find<IconFiles::Writer>())
        writer->thread.Run([] {}).wait();
}

Job<void> CacheProbe::HoldIconFiles()
{
    // The condition stays false, so the stop token is what ends the wait.
    return Engine::System<IconFiles::Writer>().thread.Run([](std::stop_token free) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait(lock, free, [] { return false; });
    });
}

std::size_t CacheProbe::HeldBytes()
{
    std::size_t bytes = 0;
    // Counts four bytes a pixel, so 64 by 64 is 16384. Freed pictures no longer lock and add
    // nothing.
    for (const LocalFileManager::CachedFile& entry : LocalFileManager::Instance().cachedFiles)
        if (const SpritePtr held = entry.iconSpr.lock())
            bytes += static_cast<std::size_t>(4 * held->size.x * held->size.y);
    return bytes;
}

}
