#pragma once

#include "support/LoopbackServer.h"

#include <ostream>
#include <span>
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

/// An answer of the cross-promotion feed that a hostile server might send, no larger than the web client takes, of
/// which the pages would keep as much as of a short feed.
struct HugeAnswer {
    /// Like "TwoMillionIndexes".
    const char* name;
    std::string (*body)();
    /// It is no larger than a feed may be, names only games that it has and holds no text longer than an address.
    bool taken;
};
/// 32 MiB of empty games, a list of 12 million indexes, one of 2 million that fits in a feed, and a feed whose base
/// address fills it.
std::span<const HugeAnswer> HugeAnswers();
/// For the tests' names.
void PrintTo(const HugeAnswer& answer, std::ostream* out);

}
