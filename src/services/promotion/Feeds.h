#pragma once

#include "engine/core/Data.h"
#include "engine/core/Routine.h"
#include "engine/render/OutsidePicture.h"

namespace confetti {

/// Asks for the feeds that start-up needs. Nothing waits for them.
void StartPromotionFeeds();

namespace Feeds {
/// What the reading of an answer, away from the game's thread, has to warn of. It is said on the game's thread.
using Warnings = std::vector<std::string>;
}

/// A promoted app, as every feed describes it.
struct GameItem {
    /// Feeds give an icon's address relative to their base.
    static GameItem Read(const Data& entry, const std::string& baseUrl);
    /// The first `most` of them, in order, as a page takes no more than it can show; see Feeds::NoteLeftOut.
    static std::vector<GameItem> ReadFirst(const Data& entries, const std::string& baseUrl, std::size_t most,
                                           std::string_view list, Feeds::Warnings& warnings);

    std::string icon, link;

    bool operator==(const GameItem&) const = default;
};

/// What the promotion feeds have in common. Trouble with a server is a warning, and is not tried again.
namespace Feeds {

/// The most bytes that a feed's answer may have, since the whole of it is parsed: at about 12 times its size for a list
/// of games, and 30 for a list of numbers alone. A longer one is refused as it arrives. A cross-promotion feed of a
/// maker's whole catalogue of 20,000 games, with both its lists naming all of them, takes about 1.7 MB.
constexpr std::size_t LargestAnswer = 4 << 20;

/// What an answer comes to in the game, done on the game's thread; empty for nothing.
using Taken = std::function<void()>;

/// The longest text that an answer may hold as any value: longer than any real address, link or name. Each address
/// that a page keeps is the feed's base joined to a text of its own, so with the pages' few dozen of them an answer
/// costs a few hundred kilobytes once read, however it fills its fields. An answer with a longer text is refused.
constexpr std::size_t LongestText = 2048;

/// Asks for a feed. `read` gets the answer, read as JSON, on the feeds' own thread, where the whole of it is walked
/// and let go, so it keeps only what the pages take and touches nothing of the game's; what it returns is done on
/// the game's thread a step or so later. `read`, and what it returns when its owner is gone first, are let go on the
/// feeds' thread, so neither holds a handle to the game's objects. The answer is null when it is no JSON at all.
/// Nothing is called when the request fails, when the answer is larger than LargestAnswer or holds a text longer than
/// LongestText, or when the owner is gone. Without a host nothing is asked.
void Request(const Object* owner, const std::string& host, const std::string& pathAndQuery,
             std::function<Taken(const Data& answer, Warnings& warnings)> read);

/// The most that any page draws a promotion picture at, in logical pixels a side (the detail page's tiles). A larger
/// one is made this small as it arrives, so a feed of huge pictures holds no more than one of small ones.
constexpr int LargestPictureSide = 320;

/// Downloads a picture, no larger than the pages draw it, and makes its file again where `remake` asks. When the
/// request fails or the bytes are no picture, or one too large, it is left as it was.
Routine FetchPicture(std::string url, OutsidePicture& picture, OutsidePicture::Remake remake = {});
Routine FetchPicture(std::string url, SpritePtr& picture);

/// A page takes no more of a feed's list than it can show or scroll through, however long the list is, so that a
/// server that lists its whole catalogue costs what a short list does. Says once, naming the list, how many of its
/// `listed` entries a page that takes `most` leaves out.
void NoteLeftOut(std::string_view list, std::size_t listed, std::size_t most, Warnings& warnings);

/// Values for a query: who asks, and a number from 0 to 1 that keeps proxies from answering.
std::string ApplicationId();
std::string Platform();
std::string RandomKey();

std::string PercentEncode(std::string_view text);

}
}
