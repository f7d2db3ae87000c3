#pragma once

#include "services/promotion/LocalFileManager.h"

namespace confetti {

/// Asks for the cross-promotion feed, loads every promotion icon and opens the pages that lie over the game.
class CPManager final : public Singleton<CPManager> {
public:
    /// The most icons in progress at once.
    static constexpr std::size_t MAX_THREADS = 3;

    /// An icon that has been asked for. One that fails never arrives, and is not tried again in this run.
    ///
    /// Its picture is held by whatever shows it, and not here: once nothing does, it is let go, and the next caller
    /// gets it again from the cache.
    class IconItem {
    public:
        /// It has arrived in this run, whether or not anything holds its picture now.
        bool HasArrived() const { return arrived; }
        /// Calls back now if the picture is held, else when it arrives or comes again.
        void WhenReady(const Object* owner, std::function<void(SpritePtr)> show);
        /// The owner no longer wants a callback.
        void StopWaiting(const Object* owner) { OnLoaded.Remove(owner); }

    private:
        friend class CPManager;

        void OnIconLoaded(SpritePtr icon);
        bool IsFinished() const;

        std::string id;
        bool arrived = false;
        /// In the queue or in progress.
        bool asked = false;
        std::weak_ptr<const Sprite> sprite;
        Signal<SpritePtr> OnLoaded;
        Ref<LocalFileManager::CachedFile> cachedFile;
    };

    CPManager();

    void DoInit();
    /// The one item of that address, which is queued if it is new.
    IconItem& AppendIcon(const std::string& url);

    void ShowRecDetail();
    /// Behind the grown-ups' sum.
    void ShowParent();
    /// The answer is true when the sum was solved, and false when the gate was left.
    void ShowParentVerify(std::function<void(bool)> onChecked);

private:
    void Queue(IconItem& item);
    void PumpIcons();
    void OnLogEvent(const std::string& name) const;

    std::map<std::string, IconItem> icons;
    std::deque<IconItem*> iconQueue;
    std::vector<IconItem*> workingPool;
    Ref<Node> cPDetail, forParents, parentVerify;
};

}
