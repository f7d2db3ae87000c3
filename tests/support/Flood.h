#pragma once

#include "support/LoopbackServer.h"

#include <string>

/// A feed that floods the promotion pages with icons, and the data folder that such a flood leaves, for the tests and
/// the bench alike.
namespace confetti::Flood {

/// A plain colour. At 4096 a side it is tens of kilobytes as a file, and 64 MB decoded.
std::string Png(int side);
/// The address of the icon of app `number`, served from that folder.
std::string Icon(const std::string& host, const std::string& folder, int number);
/// Serves both promotion feeds with that many apps, every app in every list, each with an icon of its own address.
void Serve(LoopbackServer& server, const std::string& folder, int apps, const std::string& png);
/// What a game kept of such a feed before its icons were made small: the index, and each icon as it came, in that
/// data folder.
void WriteOlderCache(const std::string& dataFolder, const std::string& host, const std::string& folder, int icons,
                     const std::string& png);

}
