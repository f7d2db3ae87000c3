#pragma once

#include "services/promotion/LocalFileManager.h"

namespace confetti {

/// Asks for the cross-promotion feed, loads every promotion icon and opens the pages that lie over the game.
class CPManager final : public Singleton<CPManager> {
public:
    /// The most icons in progress at once.
    static constexpr std::size_t MAX_THREADS = 3;

    /// An icon that has been asked for. One that fails never becomes ready, and is not tried again in this run.
    class IconItem {
    public:
        bool IsReady() const { return sprite != nullptr; }
        /// Calls back now if the icon is here, else when it arrives.
        void WhenReady(const Object* owner, std::function<void(SpritePtr)> show);

    private:
        friend class CPManager;

        void OnIconLoaded(SpritePtr icon);
        bool IsFinished() const;

        std::string id;
        SpritePtr sprite;
        Signal<SpritePtr> OnLoaded;
        Ref<LocalFileManager::CachedFile> cachedFile;
    };

    CPManager();

    void DoInit();
    /// The one item of that address, which is queued if it is new.
    IconItem& AppendIcon(const std::string& url);

    void ShowRecDetail();
    void ShowParent();
    /// The answer is true when the sum was solved, and false when the gate was left.
    void ShowParentVerify(std::function<void(bool)> onChecked);

private:
    void PumpIcons();
    void OnLogEvent(const std::string& name) const;

    std::map<std::string, IconItem> icons;
    std::deque<IconItem*> iconQueue;
    std::vector<IconItem*> workingPool;
    Ref<Node> cPDetail, forParents, parentVerify;
};

}
