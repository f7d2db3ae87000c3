#pragma once

#include "engine/core/Workers.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace confetti {

struct CacheProbe;

/// The icon cache's files, written on a thread of the cache's own, apart from the saves.
///
/// An icon is only a cache: losing the last one written costs a download, so nothing here is synced to the disk, and
/// nothing waits for it. Not a step, not a save, which has its own writer, and not a quit, which drops whatever is
/// still queued; the sweep at the next start removes any file that no record names. What is asked is done in turn, so
/// an index written after an icon's file never names a file that is not there yet, and a file removed after the index
/// that no longer names it is never missing from an index on the disk.
///
/// What fails is a warning in a later step, said once however often it fails again, until something succeeds.
class IconFiles {
public:
    /// Replaces the file through a temporary one, so that it holds the old bytes or the new. `done` is called in a
    /// later step, on the game's thread, with whether the file now holds the new bytes; not when the game quits first.
    static void Write(const std::string& path, std::shared_ptr<const std::string> bytes,
                      std::function<void(bool written)> done = {});
    static void Remove(const std::string& path);
    /// Removes the folder and everything in it.
    static void RemoveAll(const std::string& folder);
    /// Removes every file in the folder whose name is not one of these.
    static void KeepOnly(const std::string& folder, std::vector<std::string> names);

private:
    friend struct CacheProbe;

    /// One thread, so that what is asked is done in turn and the last thing done means that all are. Letting it go
    /// finishes the one file under way and drops the rest.
    struct Writer {
        /// On the game's thread, in the step after the work numbered so was done.
        void Answer(std::uint64_t number, const std::optional<std::string>& failure);

        /// The last thing done failed, and was said.
        bool failing = false;
        std::uint64_t asked = 0;
        /// What waits for the work of each number. It stays on the game's thread, where whatever the callbacks hold
        /// of the game's objects is held and let go, so that the thread sees only the work's own plain data.
        std::map<std::uint64_t, std::function<void(bool)>> waiting;
        /// Last, so that it has ended before the callbacks go.
        Workers thread{1};
    };

    /// Does the work in its turn, and tells `done` in a later step whether it succeeded. The work is run and let go on
    /// the writer's thread, so it carries only plain data, and nothing of the game's objects.
    static void Later(std::function<std::optional<std::string>()> work, std::function<void(bool)> done = {});
};

}
