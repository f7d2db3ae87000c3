#pragma once

#include <chrono>
#include <string>
#include <vector>

/// A disk whose faults a test or the bench chooses, file by file. The executable is linked so that every call of fdopen
/// and fsync comes here first (which works under the sanitizers too); the game needs no hook for it. Files are named
/// without their folder, as "Puzzle.dat".
namespace confetti::FaultyDisk {

/// The next `times` reads of the file fail with that error: EACCES at the opening, as for a user who may not read it
/// (root may read anything, so a file's mode cannot show this), any other once it is open, as a failing disk does.
void FailReads(const std::string& name, int error, int times = 1);
/// Until Mend, every write of the file fails with that error after it is opened, as a full disk does.
void FailWrites(const std::string& name, int error);
/// Until Mend, every fsync of the file takes that long and then fails with that error, as on a disk that is slow to
/// give up.
void FailSyncs(const std::string& name, int error, std::chrono::milliseconds delay);
/// Every fault ends, and what was held goes on.
void Mend();

/// From now on every fsync takes this much longer, as on a worn memory card or a busy hard disk.
void SetSyncDelay(std::chrono::milliseconds delay);
/// The files synced since the last call, by their paths, in the order synced.
std::vector<std::string> TakeSynced();

/// While one lives, every fsync waits, as on a disk that takes long to write, until it is let go of or the tests'
/// patience runs out.
class Hold {
public:
    Hold();
    Hold(const Hold&) = delete;
    ~Hold();

    /// The fsyncs that wait now.
    static int Waiting();
    /// An fsync waited until the time ran out, which means that the test's own thread could not go on to let go.
    static bool RanOut();
};

}
