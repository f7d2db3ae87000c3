#pragma once

#include <chrono>
#include <string>
#include <vector>

/// A disk that takes its time to sync, as a worn memory card or a busy hard disk does, for this whole process. It is
/// made at link time, over the C library's fsync, for whatever links this in (it works under the sanitizers too).
namespace confetti::SlowDisk {

/// From now on, every fsync takes this much longer.
void SetSyncDelay(std::chrono::milliseconds delay);
/// The files synced since the last call, by their paths, in the order synced.
std::vector<std::string> TakeSynced();

}
