#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "services/promotion/DownloadManager.h"

#include <map>

namespace confetti {

/// Keeps downloaded icons in the data folder, so that each is fetched only once.
///
/// An icon's file is named by the SHA-1 of its address. The index is a plain run of records, each the file's name and
/// then the address; a text is its length, seven bits to a byte with the lowest first, and then its bytes.
class LocalFileManager final : public Singleton<LocalFileManager> {
public:
    static constexpr const char* FILE = "promos/data.dat";
    static constexpr const char* CACHE_DIR = "promos/icons/";

    /// A failed download goes back to NOT_START.
    enum class IconState { NOT_START, LOADING, READY };

    class CachedFile final : public LoadableItem {
    public:
        explicit CachedFile(std::string remote) : remote(std::move(remote)) {}

        IconState State() const { return state; }
        /// Calls back at once if the icon is here, else when a download of it succeeds.
        void GetIcon(const Object* owner, std::function<void(SpritePtr)> callback);
        void DoLoad() override;

    private:
        friend class LocalFileManager;

        Routine Download();

        std::string remote, local;
        SpritePtr iconSpr;
        IconState state = IconState::NOT_START;
        Signal<SpritePtr> listeners;
    };

    /// Reads the index as far as it is sound, and decodes its icons. A second call does nothing.
    void DoInit();
    /// The entry of that address, which is made if it is new.
    CachedFile& Get(const std::string& remote);

private:
    void WriteIndex() const;

    bool inited = false;
    /// In the order in which they became known.
    std::deque<CachedFile> cachedFiles;
    std::map<std::string, CachedFile*> byAddress;
};

namespace FufaFMKUtils {

/// What the promotion code needs done once, when the game starts.
void Init();

}
}
