#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Nothing here throws.
namespace confetti::Files {

/// The folder for saves, preferences and caches, without a closing slash.
const std::string& DataFolder();

bool Exists(const std::string& path);
/// As much of the file's start as `most` bytes, or the whole file; nothing if it is not a regular file.
std::optional<std::string> Read(const std::string& path, std::size_t most = std::string::npos);

/// What a read of a whole file found: its bytes, or why there are none. Opening it never waits, whatever stands at
/// its name.
struct Contents {
    std::optional<std::string> bytes;
    /// When there are no bytes, what opening or reading it met.
    int error = 0;
    /// Something stands at its name that is not a regular file, such as a folder or a pipe; it is left as it is.
    bool notAFile = false;
    /// It holds more than its format ever takes, and was not read.
    bool tooLarge = false;

    /// Nothing is there, nor can be while a folder on the way is a file.
    bool Missing() const { return !bytes && (error == ENOENT || error == ENOTDIR); }
    /// The file is there, or may be, but could not be read: it is not to be taken for damaged, nor written over.
    bool Unreadable() const { return !bytes && !Missing() && !tooLarge; }
    /// Why an unreadable file could not be read, to be said.
    std::string Cause() const;
};

/// The whole file, unless it is larger than `largest` bytes, which is judged without reading it.
Contents ReadWhole(const std::string& path, std::size_t largest);
/// The file as the game last asked for it to be: what still waits for the writer, or else what is on the disk. It
/// waits for no write. A read that meets a fault that may pass, as a disk's may, is tried again at once.
Contents ReadNewest(const std::string& path, std::size_t largest);

/// How a file that is replaced reaches the disk: synced, so that it survives a power cut as well as a crash, or only
/// renamed into place, for a cache whose loss costs a download and should cost no wait.
enum class Durability { Synced, Renamed };
/// Replaces the file now, on the calling thread, through a temporary file beside it that then takes its name, and
/// makes the folders on the way. Each temporary is a new file of a name of its own, "<file>.<process>.<random>.tmp",
/// so that nothing left at any name and no other game writing the same folder can stop or tear it: of two writes at
/// once, the later rename wins. What went wrong, if anything; the old file is then as it was. The writer of WriteLater
/// sweeps up, as it starts, the temporaries in the data folder that no live game is writing.
std::optional<std::string> Replace(const std::string& path, std::string_view bytes, Durability durability);

/// Replaces the file so that, whenever the game or the machine dies, it holds all of the old bytes or all of the new.
/// Makes the folders on the way. A failure is a logged warning and leaves the old file. It comes after whatever was
/// asked of WriteLater, and takes the place of what failed of it for this file.
bool Write(const std::string& path, std::string_view bytes);
/// How often a write that failed is tried again while nothing else is asked of the writer, in the game's seconds.
inline constexpr float RetrySeconds = 3;
/// Writes as Write does, but on a thread of the engine's, so that a slow disk holds up no step. Files are written in
/// the order asked. One that fails keeps its newest bytes and is tried again, whether or not anything else is asked:
/// before the next thing asked after it failed, every few seconds and once more as the engine ends. A failing file has
/// at most one try owed or under way, which takes its newest bytes, so that its newer writes get no tries of their own
/// and another file's write waits for no more than one try of it. Its failure is a warning in a later step, once until
/// it is written, and so is its being written after all.
void WriteLater(const std::string& path, std::string bytes);
/// Waits until what was asked of WriteLater has been tried. The engine does so as it ends.
void Settle();

/// Adds the bytes at the end of the file, making it and the folders on the way. Once the file would grow past
/// `largest` bytes it becomes the one older file, at its name with ".1", and a new one is begun, so that what is kept
/// stays bounded. What went wrong, if anything. When what stands at the older name cannot be replaced, the file is
/// begun again in its place, so that the bytes are still added within the bound, and that is what is said.
std::optional<std::string> Append(const std::string& path, std::string_view bytes, std::size_t largest);
/// The older file that Append keeps of that one.
std::string OlderOf(const std::string& path);

}
