#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "services/promotion/DownloadManager.h"

#include <list>
#include <map>

namespace confetti {

struct CacheProbe;

/// Keeps downloaded icons in the data folder, so that each is fetched only once.
///
/// An icon's file is named by the SHA-1 of its address. The index is a plain run of records, each the file's name and
/// then the address; a text is its length, seven bits to a byte with the lowest first, and then its bytes. The records
/// go from the icon shown longest ago to the one shown last.
///
/// However much a feed offers, the cache stays small: an icon is kept no larger than the pages draw it, a start only
/// reads the index and looks at the start of each file, an icon is decoded when it is asked for, on a thread of
/// its own. The cache keeps what it can: to make room it lets go of icons kept from before, those shown longest ago
/// first, and never of one that this run has asked for.
///
/// What it keeps of an icon is a PNG file that the game made of its pixels, never the file as it came, whose cost to
/// decode a look at it cannot tell. The index names a file only once it is on the disk; an icon that the disk did not
/// take is held in memory for the run, within the same bounds, and not fetched again. A start without the hosts of the
/// title's and the loading screen's apps, the only pages that ask it for icons, removes the whole folder.
class LocalFileManager final : public Singleton<LocalFileManager> {
public:
    /// All that the cache keeps is in it.
    static constexpr const char* FOLDER = "promos";
    static constexpr const char* FILE = "promos/data.dat";
    static constexpr const char* CACHE_DIR = "promos/icons/";

    /// Icons kept, with their files; more than the pages of any feed show. Once the cache is full of icons that this
    /// run asked for, more are shown without being kept.
    static constexpr std::size_t MOST_ICONS = 48;
    /// What their files may take up together: on the disk, or in memory for those that the disk has not taken.
    static constexpr std::size_t MOST_FILE_BYTES = 8 << 20;
    /// About what the pages hold of the pictures decoded, together, however long the feed. Nothing here enforces it:
    /// the cache holds no picture itself, for a picture is held by what shows it, is let go when nothing does, and is
    /// decoded again from its file when it is next asked for. What bounds it is that each page holds only the icons
    /// that it shows and a little around them, each no larger than Feeds::LargestPictureSide a side.
    static constexpr std::size_t MOST_HELD_BYTES = 16 << 20;

    /// A failed download goes back to NOT_START.
    enum class IconState { NOT_START, LOADING, READY };

    class CachedFile final : public LoadableItem {
    public:
        explicit CachedFile(std::string remote) : remote(std::move(remote)) {}

        IconState State() const { return state; }
        /// Calls back as soon as the icon is decoded if it is here, else when a download of it succeeds.
        void GetIcon(const Object* owner, std::function<void(SpritePtr)> callback);
        void DoLoad() override;

    private:
        friend class LocalFileManager;
        friend struct confetti::CacheProbe;

        Routine Download();
        /// A file that cannot be decoded any more is fetched again.
        Routine ReadFile();
        /// Keeps this file of it, which goes to the disk in a later step.
        void Keep(std::string file);
        void Written(const std::shared_ptr<const std::string>& file, bool written);
        void Arrived(SpritePtr icon);
        bool IsBusy() const { return state == IconState::LOADING || reading.IsRunning(); }

        std::string remote, local;
        /// The picture while anything holds it.
        std::weak_ptr<const Sprite> iconSpr;
        std::size_t fileBytes = 0;
        /// Its file's bytes until the disk has them, and for the rest of the run if the disk did not take them.
        std::shared_ptr<const std::string> unwritten;
        IconState state = IconState::NOT_START;
        /// The index names its file, which was on the disk at the start or has been written since.
        bool named = false;
        /// This run has asked for it, so it is not let go to make room for another.
        bool used = false;
        RoutineHandle reading;
        Signal<SpritePtr> listeners;
    };

    LocalFileManager();

    /// Reads the index as far as it is sound, or removes the folder when no page of this run shows a kept icon. A
    /// second call does nothing.
    void DoInit();
    /// The entry of that address, which is made if it is new.
    CachedFile& Get(const std::string& remote);

private:
    friend struct CacheProbe;

    /// It becomes the last to be let go.
    void Shown(CachedFile& entry);
    /// Whether the arriving icon's file fits within the bounds, letting go of icons kept from before to make room.
    /// Without one, lets go of what is over them.
    bool MakeRoom(const CachedFile* arriving = nullptr, std::size_t arrivingBytes = 0);
    void Forget(std::list<CachedFile>::iterator entry);
    void EndStep();
    /// In a step in which the index changed, and then removes the files that it no longer names.
    void WriteIndex();

    bool inited = false;
    bool indexChanged = false;
    /// Files that the index no longer names, to be removed after it is written.
    std::vector<std::string> unnamed;
    /// From the icon shown longest ago to the one shown last.
    std::list<CachedFile> cachedFiles;
    std::map<std::string, std::list<CachedFile>::iterator> byAddress;
    /// Entries let go of in this step, freed at its end.
    std::list<CachedFile> retired;
};

namespace FufaFMKUtils {

/// What the promotion code needs done once, when the game starts.
void Init();

}
}
