#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Nothing here throws.
namespace confetti::Files {

/// The folder for saves, preferences and caches, without a closing slash.
const std::string& DataFolder();

bool Exists(const std::string& path);
/// The whole file, or as much of its start as `most` bytes.
std::optional<std::string> Read(const std::string& path, std::size_t most = std::string::npos);

/// Replaces the file so that, whenever the game or the machine dies, it holds all of the old bytes or all of the new.
/// Makes the folders on the way. A failure is a logged warning and leaves the old file. It comes after whatever was
/// asked of WriteLater.
bool Write(const std::string& path, std::string_view bytes);
/// Writes as Write does, but on a thread of the engine's, so that a slow disk holds up no step. Files are written in
/// the order asked, so what is on the disk is always a state that the game was in. A failure is a warning in a later
/// step.
void WriteLater(const std::string& path, std::string bytes);
/// Removes the file in the same turn as what is asked of WriteLater.
void RemoveLater(const std::string& path);
/// Removes, in that turn, every file in the folder whose name is not one of these.
void KeepOnlyLater(const std::string& folder, std::vector<std::string> names);
/// Waits until what was asked of WriteLater is written. The engine does so as it ends.
void Settle();

}
