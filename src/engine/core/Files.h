#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files. Nothing here throws.
namespace confetti::Files {

/// The folder for saves, preferences and caches, without a closing slash.
const std::string& DataFolder();

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);

/// Replaces the file so that, whenever the game or the machine dies, it holds all of the old bytes or all of the new.
/// Makes the folders on the way. A failure is a logged warning and leaves the old file. It comes after whatever was
/// asked of WriteLater.
bool Write(const std::string& path, std::string_view bytes);
/// Writes as Write does, but on a thread of the engine's, so that a slow disk holds up no step. Files are written in
/// the order asked, so what is on the disk is always a state that the game was in. A failure is a warning in a later
/// step.
void WriteLater(const std::string& path, std::string bytes);
/// Waits until what was asked of WriteLater is written. The engine does so as it ends.
void Settle();

}
